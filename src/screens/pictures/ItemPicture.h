#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

class Button;
class Image;
class Sprite;

// A cell of the collection. A tap shows its picture large.
class ItemPicture : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(AssetRef<Sprite> sprite);

private:
    void OnClickPicture();

    Ref<Image> imgPicture;
    Ref<Button> btnPicture;
};
