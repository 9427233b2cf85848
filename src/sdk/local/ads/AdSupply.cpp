/*
 * Answers ad requests and SDK starts from settings: the configured number of failures comes first,
 * then the regular result.
 */
#include "sdk/local/ads/AdSupply.h"

#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"

namespace {

// Stops at zero, so the count never goes below it.
bool TakeOne(int& left) { return left > 0 && left--; }

}  // namespace

AdSupply::AdSupply(ServicesFile& file, const std::string& key)
    : result(file.Get(key + ".result", AdResult::Fill)),
      delay(file.GetSeconds(key + ".delay")),
      failedLoadsLeft(file.Get(key + ".failed_loads", 0)) {}

void AdSupply::Request(const std::string& adUnitId, Callback<AdResult> onAnswer) {
    // With failed_loads at 2, two requests get NoFill and the third gets `result`. An empty ad
    // unit is tested first and uses up no failure.
    const AdResult answer = adUnitId.empty() || TakeOne(failedLoadsLeft) ? AdResult::NoFill : result;
    Mailbox::Post({onAnswer.Owner(), [onAnswer, answer] { onAnswer(answer); }}, delay);
}

SdkStart::SdkStart(ServicesFile& file, const std::string& key)
    : delay(file.GetSeconds(key + ".delay")), failedStartsLeft(file.Get(key + ".failed_starts", 0)) {}

void SdkStart::Attempt(Callback<bool> onAnswer) {
    const bool isUp = !TakeOne(failedStartsLeft);
    Mailbox::Post({onAnswer.Owner(), [onAnswer, isUp] { onAnswer(isUp); }}, delay);
}
