#include "library/kits/debug/CameraDetech.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugRays.h"

namespace MyLib {

namespace {

constexpr Color SingleEyeColor{0, 0, 1};
constexpr Color LeftEyeColor{1, 235 / 255.0f, 4 / 255.0f};
constexpr Color RightEyeColor{1, 0, 0};

}  // namespace

void CameraDetech::OnFrame() {
    const Object& object = GetObject();
    const Camera& camera = object.Require<Camera>();
    const Rect view = Rect::Around({0, 0}, camera.VisibleWorld().Size());
    // Our camera shows both eyes the same picture, so the three views have the same corners.
    for (const Color& color : {SingleEyeColor, LeftEyeColor, RightEyeColor}) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec3 farCorner = object.ToWorld({view.PointAt(corner), camera.farClip});
            DebugRays::Add(object.Position(), farCorner - object.Position(), color);
        }
    }
}

}  // namespace MyLib
