/*
 * Measures, combines and cuts up regions. What needs clean outlines goes through the clipping
 * library: `ToPaths` scales points to whole steps, `Combine` resolves and orients them, and
 * `ToPolyline` scales them back. The simpler queries, such as `Contains` and `ClosestPoint`, work
 * on the points as given. Areas and centroids rely on the orientation from `Combine`, by which
 * holes count as negative.
 */
#include "engine/geometry/Polygons.h"

#include <clipper.hpp>
#include <limits>
#include <stdexcept>

#include "engine/geometry/EarClipping.h"

namespace {

namespace Clip = ClipperLib;

// The clipping library works in whole numbers.
constexpr double StepsPerUnit = 10000;
// In steps this is 1e13, which takes 64-bit whole numbers.
constexpr float FarthestPoint = 1e9f;
// A piece is split again when it is this much larger than the mean, so that halves fall on both sides of the mean.
constexpr double LargestPiece = 1.41;
// Below this share of the mean a hollow piece is not split again, and below the next it is a crumb.
constexpr double SmallPiece = 0.5, Crumb = 0.05;
// A piece whose hull is this much larger than itself is hollow.
constexpr double Hollow = 1.15;
// Ends the recursion even where cutting no longer makes a part smaller.
constexpr int DeepestSplit = 40;
// In points. It keeps the simplifying of a very long line quick.
constexpr int LongestShortCut = 64;

Clip::Paths ToPaths(const Region& region) {
    Clip::Paths paths;
    for (const Polyline& outline : region) {
        Clip::Path& path = paths.emplace_back();
        for (const Vec2 p : outline) {
            // Written as a negation so that NaN, which fails every comparison, is refused as well.
            if (!(glm::length(p) < FarthestPoint)) throw std::range_error("a point of an outline is out of range");
            path.emplace_back(std::llround(p.x * StepsPerUnit), std::llround(p.y * StepsPerUnit));
        }
    }
    return paths;
}

Polyline ToPolyline(const Clip::Path& path) {
    Polyline points;
    for (const Clip::IntPoint& p : path) points.emplace_back(p.X / StepsPerUnit, p.Y / StepsPerUnit);
    return points;
}

Region ToRegion(const Clip::Paths& paths) {
    Region region;
    for (const Clip::Path& path : paths) region.push_back(ToPolyline(path));
    return region;
}

// In the answer, outer outlines turn anticlockwise and holes clockwise.
template <class Result>
void Combine(Result& result, Clip::ClipType operation, const Clip::Paths& subject, const Clip::Paths& other,
             Clip::PolyFillType rule = Clip::pftEvenOdd) {
    Clip::Clipper clipper;
    clipper.AddPaths(subject, Clip::ptSubject, true);
    clipper.AddPaths(other, Clip::ptClip, true);
    clipper.Execute(operation, result, rule, rule);
}

Clip::Paths Oriented(const Region& region, Clip::PolyFillType rule = Clip::pftEvenOdd) {
    Clip::Paths paths;
    // A union with nothing changes no shape that is already simple, but it resolves crossings and
    // overlaps by the rule and orients the outlines.
    Combine(paths, Clip::ctUnion, ToPaths(region), {}, rule);
    return paths;
}

// Holes turn clockwise and so have negative areas: a 10x10 square with a 2x2 hole gives 100 - 4 =
// 96.
double AreaOf(const Clip::Paths& oriented) {
    double area = 0;
    for (const Clip::Path& path : oriented) area += Clip::Area(path);
    return area;
}

// Goes through the points from left to right for the lower side, then back for the upper one,
// dropping each point that does not make a left turn. The hull turns anticlockwise.
Clip::Path ConvexHull(Clip::Path points) {
    std::ranges::sort(points, {}, [](const Clip::IntPoint& p) { return std::pair(p.X, p.Y); });
    const auto turnsLeft = [](const Clip::IntPoint& a, const Clip::IntPoint& b, const Clip::IntPoint& c) {
        // In doubles, since differences of up to 2e13 steps have products too large for 64 bits.
        return double(b.X - a.X) * double(c.Y - a.Y) > double(b.Y - a.Y) * double(c.X - a.X);
    };
    Clip::Path hull;
    for (int side = 0; side < 2; ++side) {
        // The second pass must not take away points that the first has settled.
        const std::size_t first = hull.size();
        for (const Clip::IntPoint& p : points) {
            while (hull.size() >= first + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), p)) hull.pop_back();
            hull.push_back(p);
        }
        // The last point of each side is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// Adds up the triangles between the origin and each side, weighted by area. `area` is twice the
// true one, hence the 3: for (0,0), (3,0), (0,3) it is 9 and the moment (27,27), which gives
// (1,1). The first outline must have a point.
Vec2 Centroid(const Region& oriented) {
    // Measuring from a point of the shape keeps the products small, and so precise in floats, when
    // the shape is far from zero.
    const Vec2 origin = oriented.front().front();
    Vec2 moment(0);
    float area = 0;
    for (const Polyline& outline : oriented) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i] - origin, b = outline[(i + 1) % outline.size()] - origin;
            area += Cross(a, b);
            moment += (a + b) * Cross(a, b);
        }
    }
    return area > 0 ? origin + moment / (3 * area) : origin;
}

// Each connected part: its outline, then its holes.
std::vector<Clip::Paths> PartsOf(const Clip::PolyTree& tree) {
    std::vector<Clip::Paths> parts;
    for (const Clip::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        // Holes are taken with the outline around them. An outline that lies inside a hole is
        // visited in its turn and becomes a part of its own.
        if (node->IsHole()) continue;
        Clip::Paths& part = parts.emplace_back(Clip::Paths{node->Contour});
        for (const Clip::PolyNode* hole : node->Childs) part.push_back(hole->Contour);
    }
    return parts;
}

Clip::Paths BoxPaths(const Rect& box) {
    return ToPaths({{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}});
}

// Halves each connected part across its longer side, again and again.
class Splitter {
public:
    explicit Splitter(double meanArea) : meanArea(meanArea) {}

    // Calls `SplitPart`, which calls back with each half. Clipping to a half may break a part into
    // several, and each then goes on separately.
    void SplitWithin(const Clip::Paths& paths, const Rect& box, int depth) {
        Clip::PolyTree tree;
        Combine(tree, Clip::ctIntersection, paths, BoxPaths(box));
        for (const Clip::Paths& part : PartsOf(tree)) SplitPart(part, depth);
    }

    std::vector<Polyline> pieces;

private:
    void SplitPart(const Clip::Paths& part, int depth) {
        const double area = AreaOf(part), share = area / meanArea;
        if (share < Crumb) return;
        const Clip::Path hull = ConvexHull(part.front());
        // Three quarters of a 2x2 square have area 3 and a hull of 3.5, a ratio of 1.17, so that L
        // is hollow. A hole counts as well, since the hull covers it.
        const bool isHollow = Clip::Area(hull) > area * Hollow;
        // A solid part of 1.3 shares is kept whole, while a hollow one of that size is cut
        // further, because its hull would cover much that is not in the region.
        if (share < (isHollow ? SmallPiece : LargestPiece) || depth == DeepestSplit) {
            // The hull stands for the part, so every piece is convex, though it may cover small
            // notches and holes.
            pieces.push_back(ToPolyline(hull));
            return;
        }
        const Region region = ToRegion(part);
        // The margin keeps the other sides of both boxes clear of the part, so that only the cut
        // through the centroid divides it.
        Rect low = Polygons::Bounds(region).Grown(1), high = low;
        const int axis = low.Width() > low.Height() ? 0 : 1;
        low.max[axis] = high.min[axis] = Centroid(region)[axis];
        SplitWithin(part, low, depth + 1);
        SplitWithin(part, high, depth + 1);
    }

    double meanArea;
};

// A side of an outline, from its lower end.
struct Edge {
    Vec2 low, high;
};

std::vector<Edge> EdgesFromBottom(const Region& region) {
    std::vector<Edge> edges;
    for (const Polyline& outline : region) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
        }
    }
    // This order lets `CrossesItself` stop its inner loop early.
    std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.low.y; });
    return edges;
}

// Still in steps, so `Triangulate` has to scale the result back.
Ring ToRing(const Clip::Path& path) {
    Ring ring;
    ring.reserve(path.size());
    for (const Clip::IntPoint& p : path) ring.emplace_back(p.X, p.Y);
    return ring;
}

// Whether its ends are on the two sides of the line through the other.
bool LiesAcross(const Edge& edge, const Edge& other) {
    const Vec2 along = other.high - other.low;
    // An end exactly on the line gives 0, so merely touching is not lying across.
    return Cross(along, edge.low - other.low) * Cross(along, edge.high - other.low) < 0;
}

}  // namespace

namespace Polygons {

Rect Bounds(const Polyline& points) {
    Rect bounds = points.empty() ? Rect() : Rect::At(points.front());
    for (const Vec2 point : points) bounds = bounds.With(point);
    return bounds;
}

Rect Bounds(const Region& region) {
    std::optional<Rect> bounds;
    for (const Polyline& outline : region) {
        // An empty outline has no place, and its default box must not stretch the others.
        if (!outline.empty()) bounds = bounds ? bounds->With(Bounds(outline)) : Bounds(outline);
    }
    return bounds.value_or(Rect());
}

Polyline Mapped(Polyline points, const Affine& map) {
    for (Vec2& point : points) point = map * point;
    return points;
}

Region Mapped(Region region, const Affine& map) {
    for (Polyline& outline : region) outline = Mapped(std::move(outline), map);
    return region;
}

// Goes on from the last kept point and drops a point while all those passed over stay within the
// tolerance of the straight line to the next. They are measured from the original points, so
// errors do not build up. With a tolerance of 0.2, (0,0), (1,0.1), (2,0) becomes (0,0), (2,0).
// Both ends are kept.
Polyline Simplified(const Polyline& line, float tolerance) {
    if (line.empty()) return {};
    Polyline kept{line.front()};
    for (auto from = line.begin(), to = from + 1; to != line.end(); ++to) {
        const auto strays = [&](Vec2 p) { return glm::distance(p, ClosestOnSegment(*from, to[1], p)) > tolerance; };
        // The test for the end must come first, as `strays` reads the point after `to`.
        if (to + 1 != line.end() && to - from < LongestShortCut && std::none_of(from + 1, to + 1, strays)) continue;
        kept.push_back(*to);
        from = to;
    }
    return kept;
}

float Area(const Region& region) { return static_cast<float>(AreaOf(Oriented(region)) / StepsPerUnit / StepsPerUnit); }

// Counts the sides that a line to the right of the point crosses; an odd number means inside. For
// (5,5) in a square from 0 to 10, only the side at x = 10 counts. Holes work whichever way they
// turn.
bool Contains(const Region& region, Vec2 point) {
    bool isInside = false;
    for (const Polyline& outline : region) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // A corner level with the point counts as below it, so two sides that meet there are
            // not miscounted. Level sides are skipped too, which keeps the division below from
            // being by zero.
            if ((a.y > point.y) == (b.y > point.y)) continue;
            if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) isInside = !isInside;
        }
    }
    return isInside;
}

Vec2 ClosestPoint(const Region& region, Vec2 point) {
    if (Contains(region, point)) return point;
    // Any real point is nearer than this. It comes back unchanged when the region has no points.
    Vec2 closest(std::numeric_limits<float>::infinity());
    for (const Polyline& outline : region) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 near = ClosestOnSegment(outline[i], outline[(i + 1) % outline.size()], point);
            if (glm::distance(near, point) < glm::distance(closest, point)) closest = near;
        }
    }
    return closest;
}

bool CrossesItself(const Polyline& outline) {
    const std::vector<Edge> edges = EdgesFromBottom({outline});
    for (auto a = edges.begin(); a != edges.end(); ++a) {
        // Later edges start higher still, so the first one that starts above the top of `a` ends
        // the search.
        for (auto b = a + 1; b != edges.end() && b->low.y <= a->high.y; ++b) {
            // Both are needed: an edge can cross the line through another well beyond that one's
            // ends.
            if (LiesAcross(*a, *b) && LiesAcross(*b, *a)) return true;
        }
    }
    return false;
}

Region Filled(const std::vector<Polyline>& outlines, FillRule rule) {
    return ToRegion(Oriented(outlines, rule == FillRule::EvenOdd ? Clip::pftEvenOdd : Clip::pftNonZero));
}

Region Subtract(const Region& region, const Region& removed) {
    // Here the outlines come back just as given, neither resolved nor oriented, unlike those from
    // `Combine`.
    if (!Bounds(region).Overlaps(Bounds(removed))) return region;
    Clip::Paths rest;
    Combine(rest, Clip::ctDifference, ToPaths(region), ToPaths(removed));
    return ToRegion(rest);
}

// A negative distance shrinks the region and widens its holes, and may leave nothing.
Region Offset(const Region& region, float distance) {
    constexpr double MiterLimit = 2, ArcError = 0.05;
    // The error allowed in round corners grows with the distance: for 2 units it is 1000 steps, or
    // 0.1 units.
    Clip::ClipperOffset offset(MiterLimit, std::abs(distance) * StepsPerUnit * ArcError);
    offset.AddPaths(Oriented(region), Clip::jtRound, Clip::etClosedPolygon);
    Clip::Paths moved;
    offset.Execute(moved, distance * StepsPerUnit);
    return ToRegion(moved);
}

// Each connected part, with its holes, on its own.
std::vector<Vec2> Triangulate(const Region& region) {
    Clip::PolyTree tree;
    Combine(tree, Clip::ctUnion, ToPaths(region), {});
    std::vector<Vec2> triangles;
    for (const Clip::Paths& part : PartsOf(tree)) {
        std::vector<Ring> holes;
        std::transform(part.begin() + 1, part.end(), std::back_inserter(holes), ToRing);
        for (const glm::dvec2 corner : ClipEars(ToRing(part.front()), holes)) {
            triangles.emplace_back(corner / StepsPerUnit);
        }
    }
    return triangles;
}

std::vector<Polyline> SplitConvex(const Region& region, int count) {
    const Clip::Paths paths = Oriented(region);
    if (paths.empty()) return {};
    // `count` sets the mean area and is not a promise. A solid 10x10 square with a count of 4 has
    // a mean of 25: it is halved to 2 shares, then to 1, and gives 4 pieces. Separate or hollow
    // parts may give another number.
    Splitter splitter(AreaOf(paths) / std::max(count, 1));
    // The box holds the whole region, so this first call cuts nothing and only separates the
    // connected parts.
    splitter.SplitWithin(paths, Bounds(region).Grown(1), 0);
    return std::move(splitter.pieces);
}

}  // namespace Polygons
