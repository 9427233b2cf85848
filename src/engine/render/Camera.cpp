/*
 * Converts between world units and window pixels, and finds the camera that the scene is drawn
 * through. The conversions are worked out anew at each call from the object's position,
 * orthographicSize and the viewport, so a change to any of them counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

struct LastMainCamera {
    Ref<Camera> camera;
};

bool IsMain(const Camera* camera) {
    return camera && camera->IsEnabled() && camera->GetObject().IsActiveInTree() &&
           camera->GetObject().tag == "MainCamera";
}

}  // namespace

// The last answer is checked again at each call and kept while it holds, so a second tagged camera
// takes over only when the first is disabled, inactive, untagged or gone.
Camera* Camera::Main() {
    Ref<Camera>& last = AppSlot<LastMainCamera>().camera;
    if (!IsMain(last.Get())) {
        const std::vector<Camera*> all = World::FindAll<Camera>();
        const auto found = std::find_if(all.begin(), all.end(), IsMain);
        last = found == all.end() ? nullptr : *found;
    }
    return last.Get();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("farClip", farClip);
    fields.Optional("background", background);
}

float Camera::PixelWidth() const { return Viewport::Area().Width(); }
float Camera::PixelHeight() const { return Viewport::ReferenceSize.y * Viewport::Scale(); }

Affine Camera::WorldToScreen() const {
    // With a frame 960 pixels high and a size of 5, a unit is 96 pixels. Pixel y grows downwards,
    // hence the minus below.
    const float pixelsPerUnit = PixelHeight() / (2 * orthographicSize);
    const Affine viewToScreen{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, Viewport::Area().Center()};
    return viewToScreen * Affine::Moving(-Vec2(GetObject().Position()));
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const { return {WorldToScreen().Inverse().value_or(Affine()) * pixel, 0}; }

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Rect visible = VisibleWorld();
    return {(Vec2(point) - visible.min) / visible.Size(), point.z - GetObject().Position().z};
}

// Can be taller than the frame: an area 1200 pixels high over a frame of 960 shows 12.5 units at
// size 5, not 10.
Rect Camera::VisibleWorld() const {
    return Rect::Around(Vec2(GetObject().Position()),
                        Viewport::Area().Size() * 2.0f * orthographicSize / PixelHeight());
}

Tween Camera::Zoom(float size, float duration) {
    return Tweens::To(
        *this, [this] { return orthographicSize; }, [this](float value) { orthographicSize = value; }, size, duration);
}
