/*
 * Computes where the camera should stand and how large its view should be for each stage of a
 * drawing, and hands the result to CameraManager.
 */
#include "drawing/camera/Framing.h"

#include "drawing/camera/CameraManager.h"
#include "engine/render/Camera.h"

namespace {

constexpr float Margin = 2;
constexpr float PictureSize = 9.5f, WonSize = 10, FarthestSize = 12;

}  // namespace

Vec3 View::Position() const { return {center, Framing::CameraZ}; }

namespace Framing {

// With an aspect of 0.5, a size of 4 by 6 needs a height of 8 to fit its width; SizeAround makes
// that 8 / 2 + 2 = 6.
float FittedHeight(const Camera& camera, Vec2 size) { return std::max(size.y, size.x / camera.Aspect()); }

float SizeAround(const Camera& camera, Vec2 size) { return FittedHeight(camera, size) / 2 + Margin; }

View OfStrokes(const Camera& camera, const Rect& guides, int index, float factor) {
    return {guides.Center() + Vec2(0, index > 0 ? factor : 0),
            std::min(SizeAround(camera, guides.Size()), FarthestSize) * factor};
}

View OfPicture(const Camera& camera, Vec2 largestGuide, float factor) {
    return {Vec2(0), std::clamp(SizeAround(camera, largestGuide), PictureSize, FarthestSize) * factor};
}

View OfArea(const Camera& camera, const Rect& area, Vec2 contentCenter, float factor) {
    // A factor of 0 or less counts as 1 here. A tiny area thus gets 9.5 + 2 = 11.5, just under the
    // limit of 12.
    const float nearest = factor > 0 ? PictureSize * factor : PictureSize;
    return {Vec2(area.Center().x + contentCenter.x, contentCenter.y) / 2.0f,
            std::min(std::max(SizeAround(camera, area.Size()), nearest) + Margin, FarthestSize)};
}

View OfWonLevel(Vec2 levelPosition, float factor) { return {levelPosition, WonSize * factor}; }

void MoveTo(const View& view, float duration, Callback<> callback) {
    // Both changes share the duration, so the callback goes with the move alone and runs once.
    CameraManager::Instance()
        .Resize(view.size, duration)
        .UpdatePosition(view.Position(), duration, std::move(callback));
}

}  // namespace Framing
