#pragma once

#include "engine/render/FastLineRenderer.h"

class PenControl;
class SplinePath;

// One stroke: a dotted guide along a spline, which the pen walks for as long as a press is held.
class PathContent : public Component {
public:
    // The bounds of the guide's dots, in the world.
    struct Data {
        Rect Bounds() const { return {{minX, minY}, {maxX, maxY}}; }

        Vec3 Center{0}, Size{0};
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    void Describe(Fields& fields) override;

    // Lays the guide, and hides it.
    void OnInit();
    // Makes it the stroke to draw. The callback runs when its end is reached.
    void Init(PenControl& pen, Callback<> callback);
    // The same after erasing what was drawn.
    void ResetPath(PenControl& pen, Callback<> callback);
    void StartGame(Callback<> callback);
    void SetPen(PenControl& pen);
    void ShowPath(bool isEnable);
    void ClearPath();
    // Gives the dots and the markers back to the pool.
    void Clear();

    void OnMouseButtonDown();
    // Does nothing until the stroke has had a press of its own.
    void OnMouseButtonHold();
    void OnMouseButtonUp() {}

    const Data& GetData() const { return _data; }
    static bool CheckDistance(Vec3 from, Vec3 to, float distance) { return distance <= glm::distance(from, to); }

    // Of the drawn line.
    float radius = 0.1f;
    // Holds the dots and the markers.
    Ref<Object> tfContainer;
    Ref<SplinePath> splinePath;
    Ref<FastLineRenderer> lineRenderer2;

private:
    void GenPoints();
    void ResetMarkers();
    void ShowEndMarker();
    void UpdatePostion();
    void Complete();
    void PlayEndEffect();

    Callback<> action;
    float speedPath = 1;
    bool isShowing = false, isCompletedPath = false;
    float distanceTravelled = 0, splinePathLength = 0;
    Vec3 previousPosition{0};
    LineSegment prop;
    Ref<Object> startPoint, endPoint, movePoint;
    Data _data;
};
