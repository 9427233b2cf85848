#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Polygons.h"

class PolygonCollider;

// Measures how much of an area is covered: it splits the outline into pieces, and counts those that the pen came near.
class PolygonControl : public Component {
public:
    void Describe(Fields& fields) override;

    // Works out the pieces of each outline, side by side, for the controls' next GenCollider.
    static void PrepareColliders(std::span<PolygonControl* const> controls);
    void GenCollider();
    // Covers every piece near the point.
    void DisableCollider(Vec2 point);
    // Counts this piece, even if it was covered before.
    void DisableCollider(const PolygonCollider& collider);
    // Holds only until the next covering, which has a radius of its own.
    void SetMinDistance(float distance) { _minDistance = distance; }
    void SetActiveAllChildPolygon(bool isActive);
    void ResetCurrentCount() { currentCount = 0; }
    // From 0 to 1.
    float CountPercent() const { return currentCount / polygonsCount; }
    // More than `DataConfig::coverageThreshold` of it is: enough to be confirmed.
    bool IsCovered() const;
    // Switches the outline and the pieces' container.
    void SetActive(bool isActive);

    // In the world, as at the first call.
    Rect GetBounds();
    Vec3 GetCenterPosition() { return {GetBounds().Center(), 0}; }
    // Where a pen starts on this piece.
    Vec3 GetPositionOfIndexPolygonCollider(int i) const;
    // The object of a covered piece is inactive.
    const std::vector<Ref<PolygonCollider>>& Pieces() const { return polygonColliders; }

    // The area's outline.
    Ref<PolygonCollider> parentPolygonCollider;

private:
    void Cover(const PolygonCollider& piece);

    std::optional<std::vector<Polyline>> preparedShapes;
    std::vector<Ref<PolygonCollider>> polygonColliders;
    float polygonsCount = 0, currentCount = 0;
    Ref<Object> polygonContainer;
    bool isGenBounds = false;
    Rect bounds;
    float _minDistance = 1.2f;
};
