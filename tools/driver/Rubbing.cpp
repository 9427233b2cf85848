/*
 * Moves a held pointer at a steady pace and picks the piece of a paint area to make for, by its
 * distance from the pen.
 */
#include "Rubbing.h"

#include "Session.h"
#include "drawing/paint/PolygonControl.h"
#include "engine/core/Pointer.h"
#include "engine/core/Viewport.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/Camera.h"

namespace {

// In reference units a frame.
constexpr float RubSpeed = 16;

}  // namespace

void RubTo(Session& session, Vec2 worldPoint, const std::function<bool()>& stop) {
    const Vec2 place = Camera::Main()->WorldToScreen() * worldPoint;
    const float frames = glm::distance(place, Pointer::Position()) / (RubSpeed * Viewport::Scale());
    // The added frame keeps the count above zero, so `stop` is asked even if the pointer is
    // already there. At a scale of 2, 320 pixels take 320 / 32 + 1 = 11 frames.
    session.MoveTo(place, RoundToInt(frames) + 1, stop);
}

Vec2 NearestUncovered(const PolygonControl& area, const Object& pen) {
    const Vec2 tip(pen.Position());
    std::vector<Vec2> places;
    for (const Ref<PolygonCollider>& piece : area.Pieces()) {
        // A piece that is switched off counts as covered.
        if (piece->GetObject().IsActiveSelf()) places.push_back(piece->Bounds().Center());
    }
    const auto distance = [tip](Vec2 place) { return glm::distance(place, tip); };
    return places.empty() ? tip : std::ranges::min(places, {}, distance);
}

Vec2 FarthestPiece(const PolygonControl& area, const Object& pen) {
    const Vec2 tip(pen.Position());
    const auto distance = [tip](const Ref<PolygonCollider>& piece) {
        return glm::distance(piece->Bounds().Center(), tip);
    };
    // The area must have a piece: the maximum of an empty range is undefined.
    return std::ranges::max(area.Pieces(), {}, distance)->Bounds().Center();
}
