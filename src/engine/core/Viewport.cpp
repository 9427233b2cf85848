/*
 * Stores the window's size in an application slot and works out the rest from it on each call, so
 * nothing else needs updating after `SetWindowSize`.
 */
#include "engine/core/Viewport.h"

#include "engine/core/AppSlot.h"

namespace {

struct WindowShape {
    Vec2 size = Viewport::ReferenceSize / 2.0f;
};

}  // namespace

void Viewport::SetWindowSize(Vec2 pixels) { AppSlot<WindowShape>().size = glm::max(pixels, Vec2(1)); }
Vec2 Viewport::WindowSize() { return AppSlot<WindowShape>().size; }

Rect Viewport::Area() {
    const Vec2 window = WindowSize();
    // A 1000x1000 window gives 750x1000: its height allows a width of 750.
    const Vec2 size = glm::ceil(glm::min(window, Vec2(window.y * WidestAspect, window.x / NarrowestAspect)));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

float Viewport::Scale() {
    const Vec2 fits = Area().Size() / ReferenceSize;
    return std::min(fits.x, fits.y);
}

Vec2 Viewport::LayoutSize() { return Area().Size() / Scale(); }
Affine Viewport::LayoutToScreen() { return {{Scale(), 0}, {0, -Scale()}, Area().Center()}; }
