#include "library/popups/Popup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "library/sound/AudioManager.h"

namespace MyLib {

namespace {

constexpr float BackgroundFadeInSeconds = 0.4f, BackgroundFadeOutSeconds = 0.2f;

}  // namespace

void Popup::Describe(Fields& fields) {
    fields.Optional("_onShow", _onShow);
    fields.Optional("_onHide", _onHide);
    fields.Required("_canvasGroup", _canvasGroup);
    fields.Optional("_closeButton", _closeButton);
    fields.Optional("IsOverride", IsOverride);
    fields.Optional("BackgroundColor", BackgroundColor);
    fields.Optional("DestroyTime", DestroyTime);
    fields.Optional("WasCreated", WasCreated);
    fields.Action("Close", {this, &Popup::Close});
}

void Popup::OnCreate() {
    _canvasGroup->alpha = 0;
    _rect = GetObject().LocalRect();
    _localScale = GetObject().LocalScale();
    SetOnClick_CloseButton();
}

void Popup::SetOnClick_CloseButton() {
    if (!_closeButton) return;
    _closeButton->onClick.Add(this, [this] {
        AudioManager::PlaySound(EnumSoundType::SFX_Click);
        Close();
    });
}

void Popup::Open() {
    _onShow.Invoke();
    _canvasGroup->alpha = 0;
    GetObject().SetAnchoredPosition(_rect.min);
    GetObject().SetLocalScale(_localScale);
}

void Popup::Close() {
    _onHide.Invoke();
    Start(RunClose());
}

Routine Popup::RunClose() {
    OnClose.Raise();
    OnClose.Clear();
    co_await GameSeconds(DestroyTime);
    GetObject().SetActive(false);
}

void Popup::AddBackground() {
    const Ref<Object> canvas = World::Find("Canvas");
    _background = Object::Create("PopupBackground", &*canvas);
    _background->layer = canvas->layer;
    _background->Stretch();
    _background->SetSiblingIndex(GetObject().SiblingIndex());

    auto& image = _background->Add<Image>();
    image.sprite = Sprite::FromTexture(MakeAsset<Texture>(1, 1, Color32::From(BackgroundColor)));
    image.OwnMaterial().SetTexture("_MainTex", image.sprite);
    image.fit = ImageFit::Stretch;
    image.raycastTarget = true;
    image.SetAlpha(0);
    Tweens::Fade(image, 1, BackgroundFadeInSeconds).SetEase(Ease::Linear);
}

void Popup::RemoveBackground() {
    Image* image = _background ? _background->Get<Image>() : nullptr;
    if (!image) return;
    Tweens::Kill(*image);
    Tweens::Fade(*image, 0, BackgroundFadeOutSeconds).SetEase(Ease::Linear);
}

void MyPopup::Describe(Fields& fields) {
    fields.Optional("tag", tag);
    fields.Optional("popup", popup);
}

}  // namespace MyLib
