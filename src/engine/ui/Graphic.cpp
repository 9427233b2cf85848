/*
 * Bounds a graphic by its object's own rectangle, carried into world space by the object's
 * transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

void Graphic::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("raycastTarget", raycastTarget);
}

Rect Graphic::Bounds() const { return GetObject().WorldAffine() * GetObject().LocalRect(); }
