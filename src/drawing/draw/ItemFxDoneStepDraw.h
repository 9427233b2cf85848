#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class ParticleSystem;
class Sprite;
class SpriteRenderer;

// The sparkles and the word of praise at the end of a stroke.
class ItemFxDoneStepDraw : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop() { tween.Kill(); }
    void RandomText();
    float Duration() const { return duration; }

private:
    Ref<SpriteRenderer> graphic;
    Ref<ParticleSystem> particle;
    float up = 2, duration = 3;
    std::vector<AssetRef<Sprite>> allSprites;
    Sequence tween;
};
