/*
 * Runs a rating panel whose offer depends on a saved rated flag. Picking a star starts Choose,
 * which lights the row and then enables the rate button. Rate sends a low pick to the feedback
 * step, and a fifth star to InAppReview before hiding the panel.
 */
#include "services/rating/PanelRating.h"

#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/rating/InAppReview.h"
#include "services/rating/Stars.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

constexpr const char* IsCallShowRateKey = "PanelRating_IsCallShowRate";
constexpr const char* IsRatedKey = "PanelRating_IsRated";

constexpr float SecondsPerStar = 0.1f, LingerSeconds = 0.5f;

}  // namespace

bool PanelRating::IsCallShowRate() { return SaveFile().GetBool(IsCallShowRateKey); }
void PanelRating::SetIsCallShowRate(bool value) { SaveFile().SetBool(IsCallShowRateKey, value); }
bool PanelRating::IsRated() { return SaveFile().GetBool(IsRatedKey); }
void PanelRating::SetIsRated(bool value) { SaveFile().SetBool(IsRatedKey, value); }

void PanelRating::Describe(Fields& fields) {
    fields.Optional("_isForceRateWhenSelect5Star", _isForceRateWhenSelect5Star);
    fields.Required("_step1", _step1);
    fields.Required("_step2", _step2);
    fields.Required("_btnArray", _btnArray);
    fields.Required("_goldStar", _goldStar);
    fields.Required("_silverStar", _silverStar);
    fields.Required("_btnRate", _btnRate);
    fields.Required("_btnLater", _btnLater);
    fields.Required("_btnNever", _btnNever);
    fields.Required("_btnNoThanks", _btnNoThanks);
    fields.Required("_btnGiveFeedback", _btnGiveFeedback);
    fields.Action("Show", {this, &PanelRating::Show});
    fields.Action("Hide", {this, &PanelRating::Hide});
}

// The level is checked first: with level_show_rate at 5, level 4 returns false and the offer is
// not recorded.
bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
    return level >= RemoteValue(EnumRemoteVariable::level_show_rate).AsLong() &&
           ShowIfSatisfiedCondition(isShowImmediate);
}

bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    // Recorded even when the player has already rated, or when showing the panel is left to the
    // caller.
    SetIsCallShowRate(true);
    if (IsRated()) return false;
    if (isShowImmediate) Show();
    return true;
}

void PanelRating::Show() {
    GetObject().SetActive(true);
    ClearStars();
    _btnRate->interactable = false;
    _step1->SetActive(true);
    _step2->SetActive(false);
}

// Unlike RateForGood, this leaves the saved rated flag as it was.
void PanelRating::RateForUs(int rateCount) {
    _rateCount = rateCount;
    Start(Rate(rateCount));
}

void PanelRating::OnCreate() {
    for (int i = 0; i < std::ssize(_btnArray); ++i) {
        _btnArray[i]->onClick.Add(this, [this, i] {
            // The previous pick's routine would otherwise go on lighting stars alongside the new
            // one.
            choosing.Stop();
            choosing = Start(Choose(i));
        });
    }
    _btnRate->onClick.Add(this, &PanelRating::RateForGood);
    // Later only hides the panel, so it can be offered again; the three buttons below also save
    // the rated flag.
    _btnLater->onClick.Add(this, &PanelRating::Hide);
    for (const auto& button : {_btnNever, _btnNoThanks, _btnGiveFeedback}) {
        button->onClick.Add(this, &PanelRating::HideForGood);
    }
}

void PanelRating::RateForGood() {
    Start(Rate(_rateCount));
    // Saved for any number of stars, so a low rating also makes ShowIfSatisfiedCondition return
    // false from then on.
    SetIsRated(true);
}

void PanelRating::HideForGood() {
    SetIsRated(true);
    Hide();
}

void PanelRating::SetStar(std::size_t index, const AssetRef<Sprite>& sprite) {
    _btnArray.at(index)->GetObject().Require<Image>().sprite = sprite;
}

void PanelRating::ClearStars() {
    for (std::size_t i = 0; i < _btnArray.size(); ++i) SetStar(i, _silverStar);
}

// Lights the stars from index 0 to rateCount one by one: a pick of 2 turns three stars gold over
// 0.3 game seconds, and only then is the rate button enabled.
Routine PanelRating::Choose(int rateCount) {
    _rateCount = rateCount;
    ClearStars();
    for (int i = 0; i <= _rateCount; ++i) {
        SetStar(i, _goldStar);
        co_await GameSeconds(SecondsPerStar);
    }
    _btnRate->interactable = true;
    if (_isForceRateWhenSelect5Star && _rateCount == Stars::Fifth) RateForGood();
}

Routine PanelRating::Rate(int rateCount) {
    if (rateCount < Stars::Fifth) {
        _step1->SetActive(false);
        _step2->SetActive(true);
        co_return;
    }
    InAppReview::Instance().StartRequestReview();
    // For the fifth star this waits 4 * 0.1 + 0.5 = 0.9 game seconds before the panel hides.
    co_await GameSeconds(static_cast<float>(rateCount) * SecondsPerStar + LingerSeconds);
    Hide();
}
