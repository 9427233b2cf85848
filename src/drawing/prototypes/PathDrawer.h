#pragma once

#include "engine/assets/Template.h"
#include "engine/render/FastLineRenderer.h"

class SplinePath;

// A stroke that needs no level: it dots its spline, and draws along it while the pointer is held anywhere.
class PathDrawer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void PlaceDots();

    float distanceTravelled = 0;
    Vec3 lastPoint{0};
    float splineLength = 0;
    bool isEndPathTrigger = false;
    // In world units a second.
    float speedPath = 0;
    float radiusPath = 0;
    Template pointPrefab;
    Ref<Object> container;
    Ref<FastLineRenderer> lineRenderer;
    Ref<SplinePath> spline;
    LineSegment props;
};
