#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

// The scene renderers below its object show only where its sprite covers.
class SpriteMask : public Component {
public:
    void Describe(Fields& fields) override;

    AssetRef<Sprite> sprite;
    // A pixel of the sprite covers from this alpha on.
    float alphaCutoff = 0.5f;
};
