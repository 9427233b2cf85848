/*
 * Keeps three switches in step with the profile, the mixer and their button images. The profile is
 * the source: the getters read it, a flip inverts what it holds, and the setters write the new
 * value to each place. `Refresh` sends the saved values through the same setters, at the start and
 * at each showing. Closing goes through `OnHide`, which decides whether the MREC goes too.
 */
#include "screens/menus/PopupSetting.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataUser.h"
#include "screens/Screens.h"
#include "screens/manager/ScreenBase.h"

namespace {

constexpr float OpenSeconds = 0.36f;
constexpr float FlipScale = 0.9f, FlipSeconds = 0.24f;

void AnimateFlip(const Button& button) { Screens::Pop(button.GetObject(), FlipScale, FlipSeconds); }

}  // namespace

void PopupSetting::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("_btnClose", _btnClose);
    fields.Required("_sprOn", _sprOn);
    fields.Required("_sprOff", _sprOff);
    fields.Required("_btnSound", _btnSound);
    fields.Required("_btnMusic", _btnMusic);
    fields.Required("_btnHaptic", _btnHaptic);
    fields.Required("_panel", _panel);
    fields.Optional("_screensActiveMRec", _screensActiveMRec);
}

void PopupSetting::OnInit() {
    // Both the `UIManager` and the first frame may call this. Binding twice would flip a switch
    // twice per click and leave it unchanged.
    if (_hadInit) return;
    _hadInit = true;
    Refresh();
    BindSwitch(*_btnSound, &PopupSetting::OnSoundButtonClicked, "Popup_Setting_Sound");
    BindSwitch(*_btnMusic, &PopupSetting::OnMusicButtonClicked, "Popup_Setting_Music");
    BindSwitch(*_btnHaptic, &PopupSetting::OnHapticButtonClicked, "Popup_Setting_Haptic");
    _btnClose->onClick.Add(this, &PopupSetting::OnClick_Close);
    // Comes last and hides the popup, through the override of `OnHide` below.
    PopupBase::OnInit();
}

// The handler keeps the pointer `buttonName`, not a copy of the text, so pass a string literal or
// something that lives as long.
void PopupSetting::BindSwitch(Button& button, void (PopupSetting::*flip)(), const char* buttonName) {
    button.onClick.Add(this, [this, flip, buttonName] {
        (this->*flip)();
        Screens::PlayClick();
        Screens::LogClick(buttonName);
    });
}

void PopupSetting::OnShow() {
    PopupBase::OnShow();
    Screens::Pop(*_panel, 0, OpenSeconds);
    Refresh();
}

void PopupSetting::OnHide() {
    const auto isShowing = [](const Ref<ScreenBase>& screen) { return screen->IsShowing(); };
    // `SetVisible` bypasses the base class, which would hide the MREC that the screen underneath
    // still uses. With an empty list this is never taken.
    if (std::ranges::any_of(_screensActiveMRec, isShowing)) return SetVisible(false);
    PopupBase::OnHide();
}

bool PopupSetting::IsSoundOn() const { return Screens::User().HasSound(); }

void PopupSetting::SetIsSoundOn(bool isOn) {
    ShowSwitch(*_btnSound, isOn);
    Screens::User().SetSound(isOn);
    AudioManager::Instance().SetSound(isOn);
}

bool PopupSetting::IsMusicOn() const { return Screens::User().HasMusic(); }

void PopupSetting::SetIsMusicOn(bool isOn) {
    ShowSwitch(*_btnMusic, isOn);
    Screens::User().SetMusic(isOn);
    AudioManager::Instance().SetMusic(isOn);
}

bool PopupSetting::IsHapticOn() const { return Screens::User().HasVibration(); }

// Vibration has no mixer step; the setting only goes to the profile.
void PopupSetting::SetIsHapticOn(bool isOn) {
    ShowSwitch(*_btnHaptic, isOn);
    Screens::User().SetVibration(isOn);
}

void PopupSetting::Refresh() {
    // Writing a value back to itself looks idle, but the setter also updates the button image and
    // the mixer.
    SetIsSoundOn(IsSoundOn());
    SetIsMusicOn(IsMusicOn());
    SetIsHapticOn(IsHapticOn());
}

void PopupSetting::ShowSwitch(const Button& button, bool isOn) const {
    button.GetObject().Require<Image>().sprite = isOn ? _sprOn : _sprOff;
}

void PopupSetting::OnSoundButtonClicked() {
    SetIsSoundOn(!IsSoundOn());
    AnimateFlip(*_btnSound);
}

void PopupSetting::OnMusicButtonClicked() {
    SetIsMusicOn(!IsMusicOn());
    AnimateFlip(*_btnMusic);
}

void PopupSetting::OnHapticButtonClicked() {
    SetIsHapticOn(!IsHapticOn());
    AnimateFlip(*_btnHaptic);
}

void PopupSetting::OnClick_Close() {
    Screens::PlayClick();
    OnHide();
    Screens::LogClick("Popup_Setting_Close");
}
