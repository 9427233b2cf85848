#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "screens/manager/PopupBase.h"

class Button;
class ScreenBase;
class Sprite;

// The switches for sound, music and vibration. They live in the profile; `OnInit` hands the saved ones to the mixer.
class PopupSetting : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    bool IsSoundOn() const;
    void SetIsSoundOn(bool isOn);
    bool IsMusicOn() const;
    void SetIsMusicOn(bool isOn);
    bool IsHapticOn() const;
    void SetIsHapticOn(bool isOn);
    void Refresh();

    void OnSoundButtonClicked();
    void OnMusicButtonClicked();
    void OnHapticButtonClicked();

private:
    void OnFirstFrame() override { OnInit(); }
    void BindSwitch(Button& button, void (PopupSetting::*flip)(), const char* buttonName);
    void ShowSwitch(const Button& button, bool isOn) const;
    void OnClick_Close();

    Ref<Button> _btnClose;
    AssetRef<Sprite> _sprOn, _sprOff;
    Ref<Button> _btnSound, _btnMusic, _btnHaptic;
    bool _hadInit = false;
    Ref<Object> _panel;
    // While one of these shows, closing the popup leaves the MREC up.
    std::vector<Ref<ScreenBase>> _screensActiveMRec;
};
