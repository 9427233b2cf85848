/*
 * Plays an in-app review in two steps: a request that yields a review info, and a launch that
 * takes this info and shows the form. Both return at once with a shared operation, which the
 * caller watches and a delayed callback fills in.
 */
#include "sdk/local/store/LocalReview.h"

#include "engine/assets/Template.h"
#include "engine/core/Device.h"
#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"
#include "sdk/local/store/ReviewForm.h"

namespace {

constexpr const char* IssuedInfo = "local-review";

}  // namespace

LocalReview::LocalReview(ServicesFile& file)
    : outage(file, "review", "review"),
      delay(file.GetSeconds("review.delay")),
      result(file.Get("review.result", Result::Success)) {}

ReviewSdk::Operation LocalReview::RequestReviewFlow() {
    outage.Check();
    const auto request = std::make_shared<ReviewOperation>();
    const auto answer = [this, request] {
        // The connection is read when the answer is due, so losing it during the delay fails the
        // request as well.
        const bool fails =
            result == Result::RequestError || Device::Current().reachability == Reachability::NotReachable;
        *request = {.isDone = true, .hasError = fails, .reviewInfo = fails ? "" : IssuedInfo};
    };
    Mailbox::Post({this, answer}, delay);
    return request;
}

ReviewSdk::Operation LocalReview::LaunchReviewFlow(const std::string& reviewInfo) {
    outage.Check();
    const auto launch = std::make_shared<ReviewOperation>();
    Mailbox::Post({this, [this, launch, reviewInfo] { Launch(launch, reviewInfo); }}, delay);
    return launch;
}

void LocalReview::Launch(const std::shared_ptr<ReviewOperation>& launch, const std::string& reviewInfo) {
    // Only the info that a successful request issued can open the form.
    if (result == Result::LaunchError || reviewInfo != IssuedInfo) {
        *launch = {.isDone = true, .hasError = true};
        return;
    }
    auto& form = Instantiate<ReviewForm>(Template("templates/services/review-form.json"));
    // The launch stays open until the form closes, and does not tell whether a review was sent.
    form.onClosed = {this, [launch] { launch->isDone = true; }};
}
