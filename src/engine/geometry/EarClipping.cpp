#include "engine/geometry/EarClipping.h"

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <limits>

namespace {

using Point = glm::dvec2;

// Positive where a, b and c turn anticlockwise.
double Turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

// Sides included. The triangle turns anticlockwise.
bool InTriangle(Point a, Point b, Point c, Point p) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

double SignedArea(const Ring& ring) {
    double area = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        area += (ring[j].x - ring[i].x) * (ring[j].y + ring[i].y);
    }
    return area / 2;
}

// Spreads the low 16 bits out to the even places.
std::uint32_t Spread(std::uint32_t bits) {
    bits &= 0xffff;
    bits = (bits | bits << 8) & 0x00ff00ff;
    bits = (bits | bits << 4) & 0x0f0f0f0f;
    bits = (bits | bits << 2) & 0x33333333;
    return (bits | bits << 1) & 0x55555555;
}

struct Corner {
    Point at;
    Corner* previous = nullptr;
    Corner* next = nullptr;
    // Neighbours in the order of a curve that visits the cells of the plane one after another, so that every corner
    // in a box lies between those of its lowest and highest corners.
    Corner* lower = nullptr;
    Corner* higher = nullptr;
    std::uint32_t cell = 0;

    bool IsConvex() const { return Turn(previous->at, at, next->at) > 0; }
};

// Joins each hole to the outline by a cut there and back, then cuts off, one after another, a corner whose
// triangle holds no other corner that could poke into it.
class EarClipper {
public:
    EarClipper(const Ring& outline, const std::vector<Ring>& holes) {
        std::size_t count = outline.size();
        for (const Ring& hole : holes) count += hole.size() + 2;
        // Corners point to each other, so this must never grow.
        corners.reserve(count);
        start = Link(outline, true);
        if (!start) return;
        std::vector<Corner*> rightmost;
        for (const Ring& hole : holes) {
            if (Corner* ring = Link(hole, false)) rightmost.push_back(Rightmost(ring));
        }
        std::ranges::sort(rightmost, std::greater(), [](const Corner* corner) { return corner->at.x; });
        for (Corner* hole : rightmost) {
            if (Corner* bridge = FindBridge(hole)) Join(bridge, hole);
        }
        start = WithoutIdle(start);
        if (start) SortIntoCells();
    }

    std::vector<Point> Clip() {
        std::vector<Point> triangles;
        Corner* ear = start;
        Corner* stop = ear;
        bool isFiltered = false;
        while (ear && ear->previous != ear->next) {
            if (IsEar(ear)) {
                triangles.insert(triangles.end(), {ear->previous->at, ear->at, ear->next->at});
                // Moving on past the next corner gives fewer slivers than a fan around one corner.
                ear = stop = Remove(ear)->next->next;
                isFiltered = false;
                continue;
            }
            ear = ear->next;
            if (ear != stop) continue;
            // Round once without an ear: drop what adds nothing, and if that does not help, take what turns the
            // right way. Only a ring that breaks the rules comes to that.
            if (!isFiltered) {
                ear = stop = WithoutIdle(ear);
                isFiltered = true;
                continue;
            }
            while (!ear->IsConvex() && ear->next != stop) ear = ear->next;
            if (ear->IsConvex()) triangles.insert(triangles.end(), {ear->previous->at, ear->at, ear->next->at});
            ear = stop = Remove(ear)->next;
        }
        return triangles;
    }

private:
    // Leaves out a corner that repeats the one before. Answers with one of the ring, or nothing when it has not three.
    Corner* Link(const Ring& ring, bool isOutline) {
        Ring distinct;
        for (const Point at : ring) {
            if (distinct.empty() || at != distinct.back()) distinct.push_back(at);
        }
        while (distinct.size() > 1 && distinct.back() == distinct.front()) distinct.pop_back();
        if (distinct.size() < 3) return nullptr;
        if ((SignedArea(distinct) > 0) != isOutline) std::ranges::reverse(distinct);
        Corner* first = &corners.emplace_back(Corner{distinct.front()});
        Corner* last = first;
        for (std::size_t i = 1; i < distinct.size(); ++i) {
            Corner* corner = &corners.emplace_back(Corner{distinct[i]});
            last->next = corner;
            corner->previous = last;
            last = corner;
        }
        last->next = first;
        first->previous = last;
        return first;
    }

    static Corner* Rightmost(Corner* ring) {
        Corner* rightmost = ring;
        for (Corner* corner = ring->next; corner != ring; corner = corner->next) {
            if (corner->at.x > rightmost->at.x) rightmost = corner;
        }
        return rightmost;
    }

    // Whether the way from the corner to the point starts inside the ring.
    static bool SeesInward(const Corner* corner, Point point) {
        const Point before = corner->previous->at, at = corner->at, after = corner->next->at;
        if (corner->IsConvex()) return Turn(at, after, point) >= 0 && Turn(at, point, before) >= 0;
        return !(Turn(at, before, point) > 0 && Turn(at, point, after) > 0);
    }

    // A corner of the ring around the hole that its rightmost corner sees: from the first edge that a ray to the
    // right meets, the end farther along it, unless a corner in between hides it; then the hiding corner nearest the
    // ray.
    Corner* FindBridge(const Corner* hole) const {
        const Point from = hole->at;
        double nearest = std::numeric_limits<double>::infinity();
        Corner* bridge = nullptr;
        Corner* corner = start;
        do {
            const Point a = corner->at, b = corner->next->at;
            // The ring's inside is on its left, so only edges that go up can face the hole from the right.
            if (a.y <= from.y && from.y <= b.y && a.y < b.y) {
                const double x = a.x + (from.y - a.y) / (b.y - a.y) * (b.x - a.x);
                if (x >= from.x && x < nearest) {
                    nearest = x;
                    bridge = a.x > b.x ? corner : corner->next;
                }
            }
            corner = corner->next;
        } while (corner != start);
        if (!bridge || bridge->at == Point(nearest, from.y)) return bridge;

        const Point hit(nearest, from.y), end = bridge->at;
        const bool isTurnedLeft = Turn(from, hit, end) > 0;
        const Point second = isTurnedLeft ? hit : end, third = isTurnedLeft ? end : hit;
        double leastSlope = std::numeric_limits<double>::infinity();
        Corner* seen = bridge;
        corner = start;
        do {
            const Point at = corner->at;
            if (at.x > from.x && InTriangle(from, second, third, at) && SeesInward(corner, from)) {
                const double slope = std::abs(at.y - from.y) / (at.x - from.x);
                if (slope < leastSlope || (slope == leastSlope && at.x < seen->at.x)) {
                    leastSlope = slope;
                    seen = corner;
                }
            }
            corner = corner->next;
        } while (corner != start);
        return seen;
    }

    // Goes from the bridge to the hole, round it, and back again along the same cut.
    void Join(Corner* bridge, Corner* hole) {
        Corner* holeBack = &corners.emplace_back(Corner{hole->at});
        Corner* bridgeBack = &corners.emplace_back(Corner{bridge->at});
        Corner* afterBridge = bridge->next;
        Corner* beforeHole = hole->previous;
        bridge->next = hole;
        hole->previous = bridge;
        beforeHole->next = holeBack;
        holeBack->previous = beforeHole;
        holeBack->next = bridgeBack;
        bridgeBack->previous = holeBack;
        bridgeBack->next = afterBridge;
        afterBridge->previous = bridgeBack;
    }

    // Without corners that repeat the last or lie on the line between their neighbours. Answers with one that is
    // left, or nothing when there are not three.
    Corner* WithoutIdle(Corner* corner) {
        Corner* stop = corner;
        while (corner->next != corner->previous) {
            if (corner->at == corner->next->at || Turn(corner->previous->at, corner->at, corner->next->at) == 0) {
                corner = stop = Remove(corner);
                continue;
            }
            corner = corner->next;
            if (corner == stop) return corner;
        }
        return nullptr;
    }

    // Answers with the corner before it.
    static Corner* Remove(Corner* corner) {
        corner->previous->next = corner->next;
        corner->next->previous = corner->previous;
        if (corner->lower) corner->lower->higher = corner->higher;
        if (corner->higher) corner->higher->lower = corner->lower;
        return corner->previous;
    }

    void SortIntoCells() {
        Point low = start->at, high = low;
        std::vector<Corner*> ring;
        for (Corner* corner = start; ring.empty() || corner != start; corner = corner->next) {
            ring.push_back(corner);
            low = glm::min(low, corner->at);
            high = glm::max(high, corner->at);
        }
        origin = low;
        const double size = std::max(high.x - low.x, high.y - low.y);
        cellsPerUnit = size > 0 ? 0xffff / size : 0;
        for (Corner* corner : ring) corner->cell = CellOf(corner->at);
        std::ranges::sort(ring, {}, &Corner::cell);
        for (std::size_t i = 1; i < ring.size(); ++i) {
            ring[i - 1]->higher = ring[i];
            ring[i]->lower = ring[i - 1];
        }
    }

    std::uint32_t CellOf(Point point) const {
        const glm::dvec2 cell = (point - origin) * cellsPerUnit;
        return Spread(static_cast<std::uint32_t>(cell.x)) | Spread(static_cast<std::uint32_t>(cell.y)) << 1;
    }

    // Convex, and no corner that turns back or runs straight lies in its triangle, save at the triangle's corners.
    bool IsEar(const Corner* ear) const {
        if (!ear->IsConvex()) return false;
        const Point a = ear->previous->at, b = ear->at, c = ear->next->at;
        const auto pokesIn = [&](const Corner* corner) {
            const Point at = corner->at;
            return at != a && at != b && at != c && InTriangle(a, b, c, at) && !corner->IsConvex();
        };
        const std::uint32_t lowest = CellOf(glm::min(a, glm::min(b, c))), highest = CellOf(glm::max(a, glm::max(b, c)));
        for (const Corner* corner = ear->higher; corner && corner->cell <= highest; corner = corner->higher) {
            if (pokesIn(corner)) return false;
        }
        for (const Corner* corner = ear->lower; corner && corner->cell >= lowest; corner = corner->lower) {
            if (pokesIn(corner)) return false;
        }
        return true;
    }

    std::vector<Corner> corners;
    Corner* start = nullptr;
    Point origin{0};
    double cellsPerUnit = 0;
};

}  // namespace

std::vector<glm::dvec2> ClipEars(const Ring& outline, const std::vector<Ring>& holes) {
    return EarClipper(outline, holes).Clip();
}
