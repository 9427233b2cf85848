/*
 * Fills a pen's progress image from the old percentage to the new one and offers a button to go
 * on. UpdatePenProgress picks the pen's art, starts the fill and invokes one of two action lists;
 * the tween then calls ShowProgress, which keeps image and text in step. The MREC ad is shown and
 * hidden together with the screen.
 */
#include "screens/pens/ScreenNewPen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataManager.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "services/ads/AdsManager.h"

namespace {

constexpr float FillDelay = 0.35f;

}  // namespace

void ScreenNewPen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Optional("durationFill", durationFill);
    fields.Required("btnNext", btnNext);
    fields.Required("tmpPercent", tmpPercent);
    fields.Required("background", background);
    fields.Required("imgProgressFillAmount", imgProgressFillAmount);
    fields.Required("imgPen", imgPen);
    fields.Optional("onProgress", onProgress);
    fields.Optional("onUnlock", onUnlock);
}

void ScreenNewPen::OnShow() {
    // The backdrop is the theme of the level that GameController holds, so one must be loaded by
    // now.
    background->sprite = GameController::Instance().LevelContainer.LevelAsset->sprTheme;
    ScreenBase::OnShow();
    AdsManager::Instance().ShowMRecAboveBanner();
}

void ScreenNewPen::OnHide() {
    ScreenBase::OnHide();
    AdsManager::Instance().HideMRec();
}

ScreenNewPen& ScreenNewPen::SetNextButtonAction(Callback<> action) {
    // Cleared first, so that setting the action again doesn't stack a second OnClick_Next on the
    // button.
    btnNext->onClick.Clear();
    callbackNext = std::move(action);
    btnNext->onClick.Add(this, &ScreenNewPen::OnClick_Next);
    return *this;
}

ScreenNewPen& ScreenNewPen::UpdatePenProgress(bool isUnlockPen, int penID, int perPercent, int percent) {
    imgPen->sprite = DataManager::Instance().GetAsset<SkinAsset>()->GetConceptByPenId(penID);
    DoFillProgress(perPercent, percent);
    (isUnlockPen ? onUnlock : onProgress).Invoke();
    return *this;
}

void ScreenNewPen::DoFillProgress(int perPercent, int percent) {
    const float from = perPercent / 100.0f, to = percent / 100.0f;
    Tweens::Kill(*imgProgressFillAmount);
    // Drawn at once, because the tween waits FillDelay and the previous fill would stay on view
    // meanwhile.
    ShowProgress(from, perPercent);
    const auto show = [this, percent](float value) { ShowProgress(value, percent); };
    Tweens::Value(*imgProgressFillAmount, from, to, durationFill, {this, show}).SetDelay(FillDelay);
}

void ScreenNewPen::ShowProgress(float value, int highestPercent) {
    imgProgressFillAmount->fillAmount = value;
    // The float product may fall just below a whole number, and the cast would then lose a
    // percent. The tolerance makes up for that, and the cap keeps the text from passing the
    // target: with highestPercent 40, a whole of 41 reads as 40.
    const int whole = static_cast<int>(value * 100 + Screens::PercentTolerance);
    tmpPercent->SetText(Screens::PercentText(std::min(whole, highestPercent)));
}

void ScreenNewPen::OnClick_Next() {
    callbackNext();
    OnHide();
    Screens::PlayClick();
    Screens::AskInterstitial("Screen_NewPenUnlock");
    Screens::LogClick("Scr_NewUnlockPen_Next");
}
