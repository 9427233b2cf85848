/*
 * Measures the spline and dots it on the first frame, then turns held time into distance and
 * distance into a fraction of the length. Each held frame adds one segment from the last point to
 * the new one, until the fraction reaches 1 and isEndPathTrigger stops further drawing.
 */
#include "drawing/prototypes/PathDrawer.h"

#include "engine/core/Log.h"
#include "engine/core/Pointer.h"
#include "engine/core/Time.h"
#include "engine/geometry/SplinePath.h"

namespace {

constexpr float DotSpacing = 0.2f;

}  // namespace

void PathDrawer::Describe(Fields& fields) {
    fields.Optional("isEndPathTrigger", isEndPathTrigger);
    fields.Required("speedPath", speedPath);
    fields.Required("radiusPath", radiusPath);
    fields.Required("pointPrefab", pointPrefab);
    fields.Required("container", container);
    fields.Required("lineRenderer", lineRenderer);
    fields.Required("spline", spline);
}

void PathDrawer::OnFirstFrame() {
    props = {.radius = radiusPath};
    lastPoint = spline->PositionAt(0);
    splineLength = spline->Length();
    PlaceDots();
}

void PathDrawer::PlaceDots() {
    const float count = std::ceil(splineLength / DotSpacing);
    // A length of 1.1 gives 6 dots, at 0 to 1.0. The finite test keeps an infinite length from
    // looping without end.
    for (int i = 0; std::isfinite(count) && i < count; ++i) {
        Object& dot = Instantiate(pointPrefab, container.Get());
        dot.SetPosition(spline->PositionAt(i * DotSpacing / splineLength));
        dot.SetRotation(FromEuler(Vec3(0)));
        dot.SetActive(true);
    }
}

void PathDrawer::OnFrame() {
    if (!Pointer::IsHeld() || isEndPathTrigger) return;
    distanceTravelled += Time::Delta() * speedPath;
    // A spline without length counts as finished on the first held frame, which avoids dividing by
    // zero.
    const float fraction = splineLength > 0 ? distanceTravelled / splineLength : 1;
    props.start = lastPoint;
    props.end = lastPoint = spline->PositionAt(fraction);
    lineRenderer->Append(props);
    lineRenderer->Apply();
    if (fraction < 1) return;
    isEndPathTrigger = true;
    Log::Error("End path");
}
