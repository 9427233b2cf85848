/*
 * Praises the player at once and, one second later, plays the confetti and brings up the button
 * that closes the popup. Until Celebrate runs the button is inactive, so the praise can't be
 * tapped away.
 */
#include "screens/pictures/PopupDonePictureLevel.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"

namespace {

constexpr float ConfettiDelay = 1;

}  // namespace

void PopupDonePictureLevel::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("_btnDone", _btnDone);
    fields.Required("_confettiParticleSystem", _confettiParticleSystem);
}

void PopupDonePictureLevel::OnInit() {
    PopupBase::OnInit();
    _btnDone->GetObject().SetActive(false);
    _btnDone->onClick.Add(this, &PopupDonePictureLevel::OnClickDone);
}

void PopupDonePictureLevel::OnShow() {
    PopupBase::OnShow();
    AudioManager::Instance().PlaySoundRandom(AudioType::Praise);
    // Runs on real time, so a changed game speed doesn't hold it up.
    _confettiTween = Tweens::DelayedCall(ConfettiDelay, Clock::Real, {this, &PopupDonePictureLevel::Celebrate});
}

void PopupDonePictureLevel::OnHide() {
    // Otherwise a popup hidden within that second would still celebrate and reactivate its button.
    _confettiTween.Kill();
    _btnDone->GetObject().SetActive(false);
    PopupBase::OnHide();
}

void PopupDonePictureLevel::Celebrate() {
    _confettiParticleSystem->Play();
    _btnDone->GetObject().SetActive(true);
}

void PopupDonePictureLevel::OnClickDone() {
    AudioManager::Instance().PlayOnceShot(AudioType::ClickButtonDone);
    // Closed first, so the action finds the popup already hidden.
    OnHide();
    _onDone();
}
