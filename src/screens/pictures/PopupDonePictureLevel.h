#pragma once

#include "engine/tween/Tween.h"
#include "screens/manager/PopupBase.h"

class Button;
class ParticleSystem;

// Cheers a finished painting picture. The confetti and the button come a moment after the praise.
class PopupDonePictureLevel : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    // Runs whenever the button has closed the popup.
    void SetActionDone(Callback<> action) { _onDone = std::move(action); }

private:
    void Celebrate();
    void OnClickDone();

    Ref<Button> _btnDone;
    Ref<ParticleSystem> _confettiParticleSystem;
    Callback<> _onDone;
    Tween _confettiTween;
};
