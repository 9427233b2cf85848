#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

// How an image's sprite takes up its rectangle.
enum class ImageFit {
    // Sliced when the sprite has borders, and otherwise `Contain`.
    Auto,
    Stretch,
    // Whole and in its own shape.
    Contain,
    // At its own size about the middle, whatever the rectangle: for full-screen backgrounds.
    Natural,
    // In its own shape over all of the rectangle, cropped.
    Cover,
};

// A sprite in the UI; without one, a plain rectangle.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // Tweens `fillAmount`; the image is the target.
    Tween Fill(float amount, float duration);

    AssetRef<Sprite> sprite;
    ImageFit fit = ImageFit::Auto;
    float borderScale = 1;
    // How much shows, from the left. A sliced sprite keeps both of its ends.
    float fillAmount = 1;
};
