/*
 * Draws a sprite or a plain rectangle, fitted to the object's rectangle and cut off from the right
 * by `fillAmount`. `Draw` first finds where the whole picture would lie, then which part of it
 * shows, and passes on that part as fractions of the picture.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

// Where the whole of a picture of that size lies.
Rect Fitted(Vec2 picture, const Rect& rect, ImageFit fit) {
    const Vec2 fits = rect.Size() / picture;
    if (fit == ImageFit::Stretch) return rect;
    if (fit == ImageFit::Natural) return Rect::Around(rect.Center(), picture);
    // `Auto` ends up here as `Contain`. A 200 by 100 picture in a 100 by 100 rectangle has the
    // factors 0.5 and 1: `Cover` takes 1 and sticks out at the sides, `Contain` takes 0.5 and
    // becomes 100 by 50.
    const float scale = fit == ImageFit::Cover ? std::max(fits.x, fits.y) : std::min(fits.x, fits.y);
    return Rect::Around(rect.Center(), picture * scale);
}

Rect FromLeft(const Rect& rect, float fraction) {
    return {rect.min, {Lerp(rect.min.x, rect.max.x, Clamp01(fraction)), rect.max.y}};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fit", fit);
    fields.Optional("borderScale", borderScale);
    fields.Optional("fillAmount", fillAmount);
}

void Image::Draw(const DrawContext& context) {
    const Color drawn = Tint(context);
    const Rect rect = GetObject().LocalRect();
    if (drawn.a <= 0 || fillAmount <= 0) return;
    if (sprite && fit == ImageFit::Auto && sprite->IsSliced()) {
        // The fill narrows the rectangle instead of cropping the sprite.
        return context.list.AddSlicedSprite(sprite, FromLeft(rect, fillAmount), context.toScreen, drawn, borderScale);
    }
    // `Fitted` divides by the picture's size, so an empty one must stop here.
    if (sprite && sprite->Bounds().IsEmpty()) return;

    const Rect whole = sprite ? Fitted(sprite->Bounds().Size(), rect, fit) : rect;
    // A covering picture reaches beyond the rectangle, so its fill is measured across the
    // rectangle.
    const Rect shown = FromLeft(fit == ImageFit::Cover ? rect : whole, fillAmount);
    if (shown.IsEmpty()) return;
    // For the covering example above, the picture runs from -50 to 150 and the rectangle from 0 to
    // 100, so the middle from 0.25 to 0.75 shows.
    const Rect part{(shown.min - whole.min) / whole.Size(), (shown.max - whole.min) / whole.Size()};
    context.list.AddSprite(sprite, shown, context.toScreen, drawn, part.ClippedTo(Whole));
}

Tween Image::Fill(float amount, float duration) {
    return Tweens::To(
        *this, [this] { return fillAmount; }, [this](float value) { fillAmount = value; }, amount, duration);
}
