/*
 * Keeps debug rays in a list for the application and draws them as thin lines. Adding and drawing
 * both reach that list through one accessor, which empties it at its first use in a new frame, so
 * a ray must be drawn in the frame that added it.
 */
#include "engine/render/DebugRays.h"

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace {

constexpr float RadiusInPixels = 1;

struct Ray {
    Vec2 start, end;
    Color color;
};

struct RayList {
    int frame = 0;
    std::vector<Ray> rays;
};

std::vector<Ray>& RaysOfThisFrame() {
    RayList& list = AppSlot<RayList>();
    // The exchange stores the current frame number and hands back the old one, so the list is
    // cleared once per frame and later calls keep what was added.
    if (std::exchange(list.frame, Time::FrameCount()) != Time::FrameCount()) list.rays.clear();
    return list.rays;
}

bool IsEditor(Platform platform) { return platform != Platform::Desktop && platform != Platform::Android; }

}  // namespace

void DebugRays::Add(Vec3 start, Vec3 direction, Color color) {
    if (IsEditor(Device::Current().platform)) RaysOfThisFrame().push_back({start, start + direction, color});
}

void DebugRays::Draw(DrawList& list, const Camera& camera) {
    const Affine toScreen = camera.WorldToScreen();
    for (const Ray& ray : RaysOfThisFrame()) {
        // The ends are already in pixels here and the line's own map is left plain, so the
        // camera's zoom does not change the thickness.
        list.AddLine(toScreen * ray.start, toScreen * ray.end, RadiusInPixels, Affine(), ray.color);
    }
}
