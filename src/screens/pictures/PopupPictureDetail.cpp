/*
 * Shows a picture in a panel that swells to a scale of 1.2 and settles at 1, then plays the
 * particles. Closing stops them and leaves the panel at 0, from which the next opening grows.
 */
#include "screens/pictures/PopupPictureDetail.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

constexpr float SwollenScale = 1.2f, SwellSeconds = 0.2f, SettleSeconds = 0.1f;

}  // namespace

void PopupPictureDetail::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("fx", fx);
    fields.Required("imgCharacter", imgCharacter);
    fields.Required("btnClose", btnClose);
    fields.Required("tfPanel", tfPanel);
}

void PopupPictureDetail::OnInit() {
    PopupBase::OnInit();
    btnClose->onClick.Add(this, &PopupPictureDetail::OnHide);
}

void PopupPictureDetail::OnShow() {
    PopupBase::OnShow();
    // The swell takes 0.2 s and the settling 0.1 s, so the particles start after about 0.3 s.
    Sequence(*tfPanel)
        .Append(Tweens::Scale(*tfPanel, SwollenScale, SwellSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Scale(*tfPanel, 1, SettleSeconds))
        .AppendCallback({fx.Get(), &ParticleSystem::Play});
}

void PopupPictureDetail::OnHide() {
    fx->Stop();
    PopupBase::OnHide();
    // Killed before the scale is set, or a running tween would enlarge the panel again.
    Tweens::Kill(*tfPanel);
    tfPanel->SetLocalScale(0);
}

PopupPictureDetail& PopupPictureDetail::SetSprite(AssetRef<Sprite> sprite) {
    imgCharacter->sprite = std::move(sprite);
    return *this;
}
