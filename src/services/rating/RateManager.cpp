/*
 * Drives a sliding star popup and the store review behind it. ShowPopup slides the panel in;
 * OnStarClick then leads to the feedback view for a low star, or to LaunchReview and HidePopup for
 * the fifth. The slide out ends in OnHidden, which tells listeners and brings the ads back. Review
 * info is requested on the first frame and kept in reviewInfo until a launch uses it. sequence1
 * moves the panel and sequence2 the feedback change, so the two may overlap.
 */
#include "services/rating/RateManager.h"

#include "engine/storage/Storage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "sdk/ReviewSdk.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"
#include "services/attribution/AttributionManager.h"
#include "services/rating/Stars.h"
#include "services/remote/RemoteConfigControl.h"

namespace Trelk::Rate {

namespace {

constexpr const char* IsCallShowRateKey = "RateManager_IsCallShowRate";
constexpr const char* IsRatedKey = "RateManager_IsRated";
constexpr const char* CountCallRateKey = "RateManager_CountCallRate";

constexpr float effectTime = 0.2f;
constexpr float panelHeight = 852;
// An action of content takes no argument, so each star has its own.
constexpr std::array StarActions{"OnStarClick0", "OnStarClick1", "OnStarClick2", "OnStarClick3", "OnStarClick4"};

std::int64_t LevelShowRate() { return RemoteValue(EnumRemoteVariable::level_show_rate).AsLong(); }

// Ends what `sequence` was playing, and has it play these two together in real time.
Tween Play(Sequence& sequence, const Entity& owner, const Tween& first, const Tween& second) {
    // The old run must end first, or two sets of tweens would pull the same objects in different
    // directions.
    sequence.Kill();
    sequence = Sequence(owner).Append(first).Join(second);
    return sequence.SetClock(Clock::Real);
}

}  // namespace

// The local type gives this list an AppSlot of its own, apart from a slot for another plain
// CallbackList<>.
CallbackList<>& RateManager::OnHide() {
    struct Event : CallbackList<> {};
    return AppSlot<Event>();
}

bool RateManager::IsCallShowRate() { return SaveFile().GetInt(IsCallShowRateKey) != 0; }
void RateManager::SetIsCallShowRate(bool value) { SaveFile().SetInt(IsCallShowRateKey, value); }
bool RateManager::IsRated() { return SaveFile().GetInt(IsRatedKey) != 0; }
void RateManager::SetIsRated(bool value) { SaveFile().SetInt(IsRatedKey, value); }
int RateManager::CountCallRate() { return SaveFile().GetInt(CountCallRateKey); }
void RateManager::SetCountCallRate(int value) { SaveFile().SetInt(CountCallRateKey, value); }

void RateManager::Describe(Fields& fields) {
    fields.Required("starsOn", starsOn);
    fields.Required("starRow", starRow);
    fields.Required("feedbackObj", feedbackObj);
    fields.Required("titleObject", titleObject);
    fields.Required("container", container);
    fields.Required("topPoint", topPoint);
    fields.Required("canvas", canvas);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("btnBackdrop", btnBackdrop);
    fields.Required("objSubmitGray", objSubmitGray);
    fields.Required("objSubmitGreen", objSubmitGreen);
    fields.Action("HidePopup", {this, &RateManager::HidePopup});
    // Ties StarActions[i] to star i, so the array needs a name for each index up to Stars::Fifth.
    for (int i = 0; i <= Stars::Fifth; ++i) fields.Action(StarActions[i], {this, [this, i] { OnStarClick(i); }});
}

void RateManager::CheckShowRate() {
    // Counted before the check, so the level just completed takes part: starting from 0 with
    // level_show_rate at 3, the third call is the first that can show the panel.
    SetCountCallRate(CountCallRate() + 1);
    if (CanShowRating() && !IsRated() && !IsCallShowRate() && !isShow) ShowPopup();
}

// Covers the audience, the remote switch and the count only. CheckShowRate itself adds the rated
// and dismissed flags and whether the panel is already up.
bool RateManager::CanShowRating() const {
    return !AttributionManager::IsUserOrganic() && RemoteValue(EnumRemoteVariable::rating_filter_on_off).AsBool() &&
           CountCallRate() >= LevelShowRate();
}

// Goes by the caller's level instead of the saved count, and does not look at an earlier
// dismissal.
bool RateManager::ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow) {
    const std::int64_t levelsPast = curLevel - LevelShowRate();
    // An interval of 0 matches the configured level alone, which also avoids a remainder by zero.
    // With that level at 5 and an interval of 3, level 8 is 3 past it and matches, while level 9
    // does not.
    if (IsRated() || (intervalLevelShow == 0 ? levelsPast : levelsPast % intervalLevelShow) != 0) return false;
    ShowPopup();
    return true;
}

void RateManager::ShowPopup() {
    isShow = true;
    SetSubmitReady(false);
    LightStars(0);
    showFB = false;
    canvas->SetEnabled(true);
    // The slide starts one panel height below the resting position of 0, wherever an earlier slide
    // left the container.
    container->SetAnchoredPosition({0, -panelHeight});
    canvasGroup->SetAlpha(0);
    canvasGroup->interactable = true;
    // The backdrop gets its listener only when the slide is complete, so a tap during it does not
    // close the panel.
    Play(sequence1, *this, Tweens::Fade(*canvasGroup, 1, effectTime),
         Tweens::AnchoredMoveY(*container, 0, effectTime).SetEase(Ease::Linear))
        .OnComplete({this, [this] { btnBackdrop->onClick.Add(this, &RateManager::HidePopup); }});
}

void RateManager::HidePopup() {
    // While this saved flag is set, CheckShowRate does not show the panel again.
    SetIsCallShowRate(true);
    isShow = false;
    // Drops the listener added after the slide in, so showing the panel again does not stack a
    // second one and a tap during the slide out does nothing.
    btnBackdrop->onClick.Clear();
    canvasGroup->SetAlpha(1);
    canvasGroup->interactable = false;  // A second tap on the fifth star would start a second review.
    Play(sequence1, *this, Tweens::AnchoredMoveY(*container, -panelHeight, effectTime).SetEase(Ease::Linear),
         Tweens::Fade(*canvasGroup, 0, effectTime))
        .OnComplete({this, &RateManager::OnHidden});
}

void RateManager::OnStarClick(int value) {
    SetSubmitReady(true);
    // The star is an index and LightStars takes a count: index 2 lights three stars.
    LightStars(value + 1);
    if (value < Stars::Fifth) return ShowFeedback();
    RateAndReview();
    // Only the fifth star gets here, so a lower one leaves the rated flag unset.
    SetIsRated(true);
}

void RateManager::RateAndReview() {
    Start(LaunchReview());
    HidePopup();
}

// Uses the review info that is already held, if there is any. Otherwise it replaces the start-up
// request with a forced one and waits for that. If the forced request fails, RequestReview has
// opened the store's page itself, so this routine just ends.
Routine RateManager::LaunchReview() {
    if (!reviewInfo) {
        startUpRequest.Stop();
        const RoutineHandle request = Start(RequestReview(true));
        co_await Finished(request);
        if (!reviewInfo) co_return;
    }
    const auto ask = [this](ReviewSdk& sdk) { return sdk.LaunchReviewFlow(*reviewInfo); };
    const auto launch = Sdk::Ask<ReviewSdk>("LaunchReviewFlow", ReviewSdk::Failed(), ask);
    co_await launch->Done();
    // Review info serves one launch, successful or not; the next launch has to request its own.
    reviewInfo.reset();
    if (launch->hasError) Sdk::Get<StoreLink>().OpenWebPage();
}

// Asking early lets a fifth star launch the review without a wait. The request is not forced, so a
// failure here does not throw the player out to the store.
void RateManager::OnFirstFrame() { startUpRequest = Start(RequestReview(false)); }

void RateManager::OnDestroy() {
    sequence1.Kill();
    sequence2.Kill();
}

// The canvas is off before the listeners run, and the interstitial is asked for only after them.
void RateManager::OnHidden() {
    canvas->SetEnabled(false);
    OnHide().Raise();
    AdsManager::Instance().ShowInterstitial(nullptr, "Rate_Close", false);
    MrecBannerController::I().ShowSmallBanner();
}

void RateManager::ShowFeedback() {
    // The exchange returns the old flag, so the first low star opens the feedback view and later
    // ones only relight the row, until ShowPopup clears the flag.
    if (std::exchange(showFB, true)) return;
    feedbackObj->SetLocalScale(0.0f);
    feedbackObj->SetActive(true);
    titleObject->SetActive(false);
    const Vec3 top = starRow->Parent()->ToLocal(topPoint->Position());  // The panel may still be sliding.
    Play(sequence2, *this, Tweens::LocalMove(*starRow, top, effectTime).SetEase(Ease::Linear),
         Tweens::Scale(*feedbackObj, 1.0f, effectTime).SetEase(Ease::Linear));
}

void RateManager::SetSubmitReady(bool isReady) {
    objSubmitGray->SetActive(!isReady);
    objSubmitGreen->SetActive(isReady);
}

void RateManager::LightStars(int count) {
    // A count of 0 turns the whole row off.
    for (int i = 0; i < std::ssize(starsOn); ++i) starsOn[i]->SetActive(i < count);
}

Routine RateManager::RequestReview(bool isForced) {
    const auto request = Sdk::Ask<ReviewSdk>("RequestReviewFlow", ReviewSdk::Failed(),
                                             [](ReviewSdk& sdk) { return sdk.RequestReviewFlow(); });
    co_await request->Done();
    if (!request->hasError) {
        reviewInfo = request->reviewInfo;
    } else if (isForced) {
        Sdk::Get<StoreLink>().OpenWebPage();
    }
}

}  // namespace Trelk::Rate
