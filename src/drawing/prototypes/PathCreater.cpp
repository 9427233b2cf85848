/*
 * Works in the frame in which a press begins: the press becomes a world point, which ends the new
 * segment and is kept to start the next.
 */
#include "drawing/prototypes/PathCreater.h"

#include "engine/assets/Fields.h"
#include "engine/core/Pointer.h"
#include "engine/render/Camera.h"

void PathCreater::Describe(Fields& fields) {
    fields.Required("lineRenderer", lineRenderer);
    fields.Optional("radius", radius);
}

void PathCreater::OnFrame() {
    if (!Pointer::WentDown()) return;
    prop = {lastpoint, Ref(Camera::Main())->ScreenToWorld(Pointer::Position()), radius};
    lineRenderer->Append(prop);
    lineRenderer->Apply();
    lastpoint = prop.end;
}
