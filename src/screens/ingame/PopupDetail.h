#pragma once

#include "engine/assets/Asset.h"
#include "screens/manager/PopupBase.h"

class Button;
class Image;
class Sprite;

// The finished picture of the level being played, large.
class PopupDetail : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void SetData(AssetRef<Sprite> sprite);
    void OnClickClose();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> imgRef;
    Ref<Button> btnClose;
};
