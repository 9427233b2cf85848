/*
 * Changes how objects look, tests whether a camera sees them, and draws debug lines. The changes
 * go straight to the renderer, object or group given; the blend and the debug lines also rely on
 * the scheduling helpers to run over time or to clean up.
 */
#include "framework/toolbox/Appearance.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/toolbox/Scheduling.h"
#include "framework/utility/FrameWorkUtility.h"

namespace FrameWorkUtility {

namespace {

constexpr float DebugLineWidth = 0.02f;
constexpr Color PlaneColor{0, 1, 0, 1}, NormalColor{1, 0, 0, 1};

// Each line gets its own object, which is destroyed at the end of the frame, so a lasting drawing
// needs a call every frame.
void DrawDebugLine(std::vector<Vec3> points, Color color) {
    auto& line = Object::Create("Debug line").Add<LineRenderer>();
    line.positions = std::move(points);
    line.width = DebugLineWidth;
    line.color = color;
    // The highest order there is, so that other sorted drawing does not cover the line.
    line.sortingOrder = std::numeric_limits<int>::max();
    OnEndOfFrame(line, {&line.GetObject(), &Object::Destroy});
}

}  // namespace

void ChangeMaterial(Renderer& renderer, AssetRef<Material> material, std::size_t index) {
    // An index outside the list throws; the list is not extended.
    renderer.materials.at(index) = std::move(material);
}

void ChangeMesh(MeshRenderer& renderer, AssetRef<Mesh> mesh) {
    renderer.GetObject().Require<MeshFilter>().mesh = std::move(mesh);
}

void ChangeTextureProp(Renderer& renderer, AssetRef<Sprite> texture) {
    renderer.PropertyBlock().SetTexture("_MainTex", std::move(texture));
}

void ChangeColorProp(Renderer& renderer, Color color) { SetColor(renderer, color); }

void LerpColor(Component& behaviour, Renderer& renderer, Color color1, Color color2, float duration,
               Callback<> onCompleted) {
    const auto blend = [&renderer, color1, color2](float progress) {
        // The blend eases in and out: at a quarter of the time the colour has gone only about 0.16
        // of the way, and at half the time 0.5.
        SetColor(renderer, Lerp(color1, color2, glm::smoothstep(0.0f, 1.0f, progress)));
    };
    OverSeconds(behaviour, duration, {&renderer, blend}, std::move(onCompleted));
}

void SetLayerRecursively(Object& object, Layer layer) {
    object.ForEach([layer](Object& each) { each.layer = layer; });
}

void IsVisible(CanvasGroup* group, bool isVisible, float minAlpha) {
    if (!group) return;
    group->alpha = isVisible ? 1 : minAlpha;
    group->blocksRaycasts = isVisible;
}

bool IsVisible(const Camera& camera, Vec3 position) {
    const Vec3 point = camera.WorldToViewport(position);
    // The depth is tested too, because a point behind the camera can also project into the unit
    // square.
    return Rect{{0, 0}, {1, 1}}.Contains(Vec2(point)) && point.z > 0;
}

bool IsObjectVisible(const Camera& camera, const Renderer& renderer) {
    // The depth is that of the object's position, not of its bounds: a large object whose position
    // is behind the camera counts as not visible.
    const float ahead = camera.WorldToViewport(renderer.GetObject().Position()).z;
    return ahead >= 0 && ahead <= camera.farClip && camera.VisibleWorld().Overlaps(renderer.Bounds());
}

void DrawPlane(Vec3 normal, Vec3 position) {
    // A zero vector has no direction and cannot be normalized below.
    if (normal == Vec3(0)) return;
    // The helper axis must not be parallel to the normal, or the cross product would be zero. Y
    // serves a normal along Z, and Z serves the others.
    const Vec3 across = normal.x == 0 && normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    // Both arms get the normal's length. For (0, 0, 2), `u` is (-2, 0, 0) and `v` is (0, -2, 0).
    const Vec3 u = glm::normalize(glm::cross(normal, across)) * glm::length(normal);
    const Vec3 v = glm::cross(glm::normalize(normal), u);
    // The first corner is repeated to close the outline.
    DrawDebugLine({position + u, position + v, position - u, position - v, position + u}, PlaneColor);
    DrawDebugLine({position, position + normal}, NormalColor);
}

}  // namespace FrameWorkUtility
