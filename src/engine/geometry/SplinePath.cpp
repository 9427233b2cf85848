/*
 * Reads a curve from path data and answers in world units: points go through the object's
 * transform, and lengths are multiplied by its largest scale.
 */
#include "engine/geometry/SplinePath.h"

#include "engine/assets/Fields.h"
#include "engine/geometry/SvgPath.h"

template <>
struct Codec<Spline> {
    static void Read(Spline& spline, const Json& json, const ReadContext&) {
        spline = Spline(ParseSvgLine(json.AsString()));
    }
};

void SplinePath::Describe(Fields& fields) { fields.Required("path", path); }

Vec3 SplinePath::PositionAt(float fraction) const { return GetObject().ToWorld(Vec3(path.PositionAt(fraction), 0)); }

float SplinePath::Length(float from, float to) const {
    return path.Length(from, to) * GetObject().WorldAffine().MaxScale();
}

float SplinePath::Travel(float from, float distance) const {
    const float scale = GetObject().WorldAffine().MaxScale();
    // At scale 2, a world distance of 6 is 3 of the curve's own units.
    return scale > 0 ? path.Travel(from, distance / scale) : 1;
}
