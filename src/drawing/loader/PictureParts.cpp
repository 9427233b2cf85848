/*
 * Builds the sprites and objects that a picture is made of from the outlines in a `PictureFile`.
 * Those outlines are in world units, while sprite meshes are made in art units, so the sprite
 * makers convert first; colliders and brush bounds take the world units as they are. The visible
 * children come from `AddInactive` and stay hidden until other code activates them.
 */
#include "drawing/loader/PictureParts.h"

#include "drawing/level/SortingOrder.h"
#include "drawing/paint/BrushLayer.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "engine/assets/Content.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr const char* PatternMaterial = "data/materials/area-pattern.json";
constexpr float BlinkAlpha = 0.3f, BlinkSeconds = 0.5f;
// In art units: about a pixel and a half.
constexpr float StrokeFeather = 2;
// Far less than a pixel, yet it saves most of a stroke's triangles.
constexpr float StrokeTolerance = 0.1f;
// Farther than the camera ever sees.
constexpr float PressReach = 50;
// `PenHome` is the holder's place relative to the root, and `PenLift` the pencil's place relative
// to the holder, so moving the holder carries the pencil along.
constexpr Vec3 PenHome{20, -5, 0}, PenLift{0.05f, 0.14f, 0};

Polyline InArtUnits(const Polyline& points) {
    return Polygons::Mapped(points, Affine::Scaling(Vec2(Sprite::ArtUnitsPerWorldUnit)));
}

Object& AddInactive(Object& parent, std::string name) {
    Object& object = Object::Create(std::move(name), &parent);
    object.SetActive(false);
    return object;
}

}  // namespace

namespace PictureParts {

AssetRef<Sprite> MakeFillSprite(const PictureFile::Area& area) {
    // Triangulating gives a plain list of points, and scaling keeps their order, so the triangles
    // stay intact.
    return Sprite::FromMesh(MakeTriangleMesh(InArtUnits(Polygons::Triangulate(area.visible))));
}

AssetRef<Sprite> MakeStrokeSprite(const PictureFile::Stroke& stroke) {
    const float radius = stroke.radius * Sprite::ArtUnitsPerWorldUnit;
    // The tolerance and the feather are in art units, so the points are converted before they are
    // simplified.
    const Polyline line = Polygons::Simplified(InArtUnits(stroke.points), StrokeTolerance);
    return Sprite::FromMesh(MakeStrokeMesh(line, radius, StrokeFeather));
}

SpriteRenderer& AddSprite(Object& parent, std::string name, AssetRef<Sprite> sprite, int sortingOrder) {
    auto& renderer = AddInactive(parent, std::move(name)).Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

SpriteRenderer& AddPattern(Object& parent, AssetRef<Sprite> fill) {
    SpriteRenderer& pattern = AddSprite(parent, "Pattern", std::move(fill), SortingOrder::Pattern);
    pattern.materials = {Content::Load<Material>(PatternMaterial)};
    return pattern;
}

void BlinkPattern(SpriteRenderer& pattern) {
    // Each leg lasts half a second, so a full blink, down to 0.3 and back, takes one second. The
    // fade goes through `OwnMaterial` because `AddPattern` gives each pattern the material loaded
    // from the same path.
    pattern.OwnMaterial().Fade("_OverlayColor", BlinkAlpha, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

Object& AddMask(Object& parent, const PictureFile::Area& area, AssetRef<Sprite> fill) {
    Object& mask = AddInactive(parent, "Mask");
    mask.Add<SpriteMask>().sprite = std::move(fill);
    // The box around what can be seen of the area, not around its whole outline in the file.
    mask.Add<BrushLayer>().bounds = Polygons::Bounds(area.visible);
    return mask;
}

PolygonControl& AddCoverage(Object& object, const PictureFile::Area& area) {
    auto& control = object.Add<PolygonControl>();
    control.parentPolygonCollider = object.Add<PolygonCollider>();
    control.parentPolygonCollider->paths = area.visible;
    return control;
}

void AddPressArea(Object& root) {
    root.layer = Layer::Level;
    // A square from -50 to 50 both ways, about the root's own origin.
    root.Add<PolygonCollider>().paths = {
        {{-PressReach, -PressReach}, {PressReach, -PressReach}, {PressReach, PressReach}, {-PressReach, PressReach}}};
}

PenControl& AddPenHolder(Object& root) {
    Object& object = Object::Create("PenHolder", &root);
    object.SetLocalPosition(PenHome);
    auto& holder = object.Add<PenControl>();
    holder.tfPencil = Object::Create("Pencil", &object);
    holder.tfPencil->SetLocalPosition(PenLift);
    return holder;
}

}  // namespace PictureParts
