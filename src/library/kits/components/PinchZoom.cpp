/*
 * Turns a two-finger gesture into movement of the main camera. Each frame it measures how much the
 * gap between the fingers has grown, and scales that into a step along the camera's viewing
 * direction.
 */
#include "library/kits/components/PinchZoom.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Pointer.h"
#include "engine/render/Camera.h"

namespace MyLib {

namespace {

constexpr Vec3 Forward{0, 0, 1};

}  // namespace

void PinchZoom::Describe(Fields& fields) {
    fields.Optional("_minScale", _minScale);
    fields.Optional("_maxScale", _maxScale);
    fields.Optional("_zoomSpeed", _zoomSpeed);
    fields.Optional("_tmpScale", _tmpScale);
}

void PinchZoom::OnFrame() {
    const std::vector<Touch>& touches = Pointer::Touches();
    // One finger has no spread, and with three or more it would be unclear which pair to measure.
    if (touches.size() != 2) return;
    const Touch &a = touches[0], &b = touches[1];
    // Position less delta is where a finger was before. Fingers now at x 100 and 300 that each
    // moved outward by 5 give 200 - 190 = 10.
    const float spread =
        glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
    if (spread > 0) ZoomIn(spread * _zoomSpeed);
    // `ZoomOut` negates its amount, so it is handed a positive one here.
    if (spread < 0) ZoomOut(-spread * _zoomSpeed);
}

void PinchZoom::ZoomIn(float amount) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Object& object = camera->GetObject();
    // Rotating the forward axis makes the step follow the camera's own direction and not the
    // world's z axis.
    object.SetPosition(object.Position() + object.Rotation() * Forward * amount);
}

}  // namespace MyLib
