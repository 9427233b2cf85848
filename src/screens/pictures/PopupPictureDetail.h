/*
 * Declares a popup that shows one sprite large; set the sprite before showing it, as ItemPicture
 * does.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "screens/manager/PopupBase.h"

class Button;
class Image;
class ParticleSystem;
class Sprite;

// A picture of the collection, large.
class PopupPictureDetail : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    PopupPictureDetail& SetSprite(AssetRef<Sprite> sprite);

private:
    Ref<ParticleSystem> fx;
    Ref<Image> imgCharacter;
    Ref<Button> btnClose;
    // The part that the animation scales; OnHide leaves it at 0.
    Ref<Object> tfPanel;
};
