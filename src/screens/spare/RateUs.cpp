/*
 * Lets the player rate by tapping a star or the rate button, and both ways end in the Rate
 * routine. A star first runs FillStars, which paints the row and then passes the rating on; the
 * button rates at once with the current rateCount. Rate opens the store for a high rating, closes
 * the popup and runs the callback.
 */
#include "screens/spare/RateUs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/Screens.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"
#include "services/rating/Stars.h"

namespace {

constexpr float StarSeconds = 0.1f, CloseDelay = 0.15f;

}  // namespace

void RateUs::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Optional("btnArray", btnArray);
    fields.Optional("imgArray", imgArray);
    fields.Required("goldStar", goldStar);
    fields.Required("silverStar", silverStar);
    fields.Optional("inputGO", inputGO);
    fields.Required("btnClose", btnClose);
    fields.Required("btnRate", btnRate);
    fields.Optional("iosId", iosId);
}

void RateUs::OnFirstFrame() {
    btnClose->GetObject().SetActive(false);
    // The index is captured by value, so each button keeps its own: the third one passes 2.
    for (int i = 0; i < std::ssize(btnArray); ++i) btnArray[i]->onClick.Add(this, [this, i] { OnChooseStar(i); });
    btnRate->onClick.Add(this, &RateUs::OnClickRate);
    btnClose->onClick.Add(this, &RateUs::OnHide);
    androidId = PackageIdentifier;
}

void RateUs::OnShow() {
    PopupBase::OnShow();
    rateCount = 0;
    for (const Ref<Image>& star : imgArray) star->sprite = silverStar;
}

void RateUs::OnChooseStar(int star) {
    rateCount = star;
    Start(FillStars());
}

void RateUs::RateForUs(int rating) {
    rateCount = rating;
    Start(Rate(rating));
}

void RateUs::OnClickRate() {
    Screens::PlayClick();
    RateForUs(rateCount);
}

Routine RateUs::FillStars() {
    for (int i = 0; i < std::ssize(imgArray); ++i) {
        // The comparison is inclusive because ratings count from 0: with rateCount 2, images 0, 1
        // and 2 turn gold and the others silver.
        imgArray[i]->sprite = i <= rateCount ? goldStar : silverStar;
        co_await GameSeconds(StarSeconds);
    }
    RateForUs(rateCount);
}

Routine RateUs::Rate(int rating) {
    if (rating >= Stars::Fifth) Sdk::Get<StoreLink>().OpenAppPage(androidId);
    co_await GameSeconds(CloseDelay);
    OnHide();
    // Taken out before it runs, so that a callback set during the call is kept for the next
    // rating.
    std::exchange(actionCallback, nullptr)();
}
