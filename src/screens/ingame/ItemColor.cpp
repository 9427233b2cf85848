/*
 * Shows one colour of the palette and reports a tap on it. The popup sets the colour, index and
 * callback after creating the swatch; the tap then closes the popup, passes the colour on and
 * counts a correct choice.
 */
#include "screens/ingame/ItemColor.h"

#include <fmt/core.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "screens/Screens.h"
#include "screens/flow/LevelController.h"
#include "screens/ingame/PopupColor.h"
#include "screens/manager/UIManager.h"

namespace {

constexpr float SwellScale = 1.1f, SwellSeconds = 0.25f, SettleSeconds = 0.125f;

}  // namespace

void ItemColor::Describe(Fields& fields) {
    fields.Required("imgColor", imgColor);
    fields.Required("btnColor", btnColor);
}

void ItemColor::OnFirstFrame() { btnColor->onClick.Add(this, &ItemColor::OnBtnColorHandle); }

void ItemColor::SetIndex(int position) {
    index = position;
    btnColor->GetObject().SetActive(true);
}

void ItemColor::SetItemColor(Color item, bool isCorrect) {
    imgColor->color = item;
    isCorrectColor = isCorrect;
}

void ItemColor::OnBtnColorHandle() {
    AudioManager::Instance().PlaySound(AudioType::ChooseColor);
    UIManager::Instance().HidePopup<PopupColor>();
    // The colour is delivered inside the callback given to `ShowDrawTUT`, so that call decides
    // when the level receives it.
    UIManager::Instance().ShowDrawTUT({this, [this] { action(imgColor->color); }});
    if (isCorrectColor) ++LevelController::Instance().correctColorSelected;

    const std::string name = fmt::format("Popup_ColorOption_Select_{0}", index);
    Screens::AskInterstitial(name);
    Screens::LogClick(name);
}

void ItemColor::Bounce(float endScale) {
    // Stops a bounce still running, which would pull the scale toward its own end. A full bounce
    // takes 0.25 + 0.125 = 0.375 seconds.
    Tweens::Kill(GetObject());
    Tweens::Scale(GetObject(), SwellScale, SwellSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, endScale] { Tweens::Scale(GetObject(), endScale, SettleSeconds); }});
}
