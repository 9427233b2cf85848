/*
 * Estimates how much of an area has been rubbed by cutting its outline into convex pieces and
 * switching off those near the pen. PrepareColliders can do the cutting ahead for several areas at
 * once; GenCollider turns the shapes into colliders and must run before the pieces are switched or
 * counted. An active piece is one still to be covered, and `currentCount` over `polygonsCount`
 * gives the share done.
 */
#include "drawing/paint/PolygonControl.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/geometry/PolygonCollider.h"
#include "framework/catalogues/DataConfig.h"

namespace {

constexpr int PiecesPerArea = 80;
constexpr float CoverRadius = 3;
constexpr Vec2 PenStartOffset{-0.11f, 0.276f};
// This much of an area's edge lies under a stroke, and so does any sliver twice as wide.
constexpr float HiddenRim = 0.06f;
// The outline's curves are flattened finely for its fill. Pieces that count coverage need a tenth of the rim, and
// splitting takes a third as long with it.
constexpr float PieceTolerance = 0.005f;

std::vector<Polyline> ConvexShapes(const Region& outline) {
    Region coarse;
    for (const Polyline& ring : outline) coarse.push_back(Polygons::Simplified(ring, PieceTolerance));
    const Region seen = Polygons::Offset(coarse, -HiddenRim);
    // An area narrower than two rims, say 0.1 against 0.12, vanishes when shrunk; its full outline
    // is split instead, so that it still has pieces to count.
    return Polygons::SplitConvex(seen.empty() ? coarse : seen, PiecesPerArea);
}

}  // namespace

void PolygonControl::Describe(Fields& fields) { fields.Required("parentPolygonCollider", parentPolygonCollider); }

void PolygonControl::PrepareColliders(std::span<PolygonControl* const> controls) {
    std::vector<Region> outlines;
    // The outlines are read before the work is shared out. Each worker then writes just its own
    // control, so no lock is needed, but a control must not be listed twice.
    for (const PolygonControl* control : controls) outlines.push_back(control->parentPolygonCollider->WorldPaths());
    Workers::ShareOut(controls.size(), Workers::Count(),
                      [&](std::size_t i) { controls[i]->preparedShapes = ConvexShapes(outlines[i]); });
}

void PolygonControl::GenCollider() {
    polygonColliders.clear();
    polygonContainer = Object::Create("PolygonContainer", &GetObject());
    // The shapes are in world coordinates. For an object at (3, 2), unturned and unscaled, this
    // puts the container's origin at the world's.
    polygonContainer->SetLocalPosition(-GetObject().Position());
    std::vector<Polyline> shapes =
        preparedShapes ? std::move(*preparedShapes) : ConvexShapes(parentPolygonCollider->WorldPaths());
    // A moved-from optional still holds a value, and a second call would take the emptied list.
    preparedShapes.reset();
    for (Polyline& shape : shapes) {
        Object& piece = Object::Create(fmt::format("Collider {}", polygonColliders.size()), polygonContainer.Get());
        polygonColliders.emplace_back(piece.Add<PolygonCollider>())->paths = {std::move(shape)};
    }
    polygonsCount = static_cast<float>(polygonColliders.size());
}

void PolygonControl::DisableCollider(Vec2 point) {
    _minDistance = CoverRadius;
    for (const Ref<PolygonCollider>& piece : polygonColliders) {
        // Skipping covered pieces keeps them from being counted again as the pen lingers.
        if (!piece->GetObject().IsActiveSelf()) continue;
        // Measured to the middle of the piece's box: 2.9 away is covered, exactly 3 is not.
        if (glm::distance(piece->Bounds().Center(), point) < _minDistance) Cover(*piece);
    }
}

void PolygonControl::DisableCollider(const PolygonCollider& collider) {
    if (std::find(polygonColliders.begin(), polygonColliders.end(), &collider) != polygonColliders.end()) {
        Cover(collider);
    }
}

// At a threshold of 0.5, 40 of 80 pieces are not enough, but 41 are.
bool PolygonControl::IsCovered() const { return CountPercent() > DataConfig::coverageThreshold; }

void PolygonControl::Cover(const PolygonCollider& piece) {
    ++currentCount;
    piece.GetObject().SetActive(false);
}

void PolygonControl::SetActiveAllChildPolygon(bool isActive) {
    // Leaves the count alone, so bringing the pieces back goes together with ResetCurrentCount.
    for (const Ref<PolygonCollider>& piece : polygonColliders) piece->GetObject().SetActive(isActive);
}

void PolygonControl::SetActive(bool isActive) {
    parentPolygonCollider->SetEnabled(isActive);
    polygonContainer->SetActive(isActive);
}

Rect PolygonControl::GetBounds() {
    if (!std::exchange(isGenBounds, true)) bounds = parentPolygonCollider->Bounds();
    return bounds;
}

Vec3 PolygonControl::GetPositionOfIndexPolygonCollider(int i) const {
    if (i < 0 || i >= std::ssize(polygonColliders)) {
        Log::Error("Out of index list polygon !");
        return Vec3(0);
    }
    const Polyline& path = polygonColliders[i]->paths.front();
    Vec2 mean(0);
    // Corners (0, 0), (4, 0), (4, 2) and (0, 2) average to (2, 1); the offset makes that (1.89,
    // 1.276).
    for (const Vec2 point : path) mean += point / static_cast<float>(path.size());
    return polygonColliders[i]->GetObject().ToWorld(Vec3(mean + PenStartOffset, 0));
}
