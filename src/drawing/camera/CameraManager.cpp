/*
 * Applies position and size to the main camera, at once or by a tween, and keeps the capture
 * camera's size in step. Both methods return the manager, so that a caller can chain them.
 */
#include "drawing/camera/CameraManager.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

void CameraManager::Describe(Fields& fields) {
    fields.Optional("_camSizeMin", _camSizeMin);
    fields.Optional("_camSizeMax", _camSizeMax);
    fields.Required("_cameraMain", _cameraMain);
    fields.Optional("_cameraUi", _cameraUi);
    fields.Required("_cameraCapture", _cameraCapture);
}

CameraManager& CameraManager::UpdatePosition(Vec3 position, float duration, Callback<> onCompleted) {
    if (duration == 0) {
        _cameraMain->GetObject().SetPosition(position);
    } else {
        Tweens::Move(_cameraMain->GetObject(), position, duration).OnComplete(std::move(onCompleted));
    }
    return *this;
}

CameraManager& CameraManager::Resize(float size, float duration, Callback<> onCompleted) {
    // Limited before either camera gets it, so both end at the same size: with the default limits,
    // 25 becomes 20 and 3 becomes 5.
    size = LimitSize(size);
    _cameraCapture->orthographicSize = size;
    if (duration == 0) {
        _cameraMain->orthographicSize = size;
    } else {
        _cameraMain->Zoom(size, duration).OnComplete(std::move(onCompleted));
    }
    return *this;
}

void CameraManager::SetactiveCaptureCam(bool active) { _cameraCapture->GetObject().SetActive(active); }
