/*
 * Finds the boxes to draw again when one list of items follows another. `Between` pairs the items
 * that look alike and gives the boxes of the rest to `Add`, which merges boxes that overlap or lie
 * close together. If too many are left, `JoinClosestPair` picks two and sends their union back
 * through `Add`.
 */
#include "engine/render/gl/Damage.h"

#include <numeric>

namespace {

// Each box needs draw calls of its own, which cost about as much as filling so many pixels.
constexpr float BoxCost = 6'000;
constexpr std::size_t MostBoxes = 6;

float AreaOf(const Rect& box) { return box.Width() * box.Height(); }
// Two boxes of 100 by 100 with a gap of 50 between them waste 5,000 pixels and are joined; with a
// gap of 100 they waste 10,000 and stay apart.
float WasteOfJoining(const Rect& a, const Rect& b) { return AreaOf(a.With(b)) - AreaOf(a) - AreaOf(b); }

bool LookAlike(const ShownItem& a, const ShownItem& b) {
    if (a.rasterId != b.rasterId || a.item->box != b.item->box) return false;
    DrawItem moved = *a.item;
    // The place in the vertex list shifts when other items change, so the triangles themselves are
    // compared instead.
    moved.firstVertex = b.item->firstVertex;
    return moved == *b.item && std::ranges::equal(a.triangles, b.triangles);
}

}  // namespace

// Items are paired in their order, so a pixel that no unpaired item touches is made of the same layers as before.
Damage Damage::Between(std::span<const ShownItem> before, std::span<const ShownItem> after) {
    const auto keyOf = [](const ShownItem& shown, std::size_t index) {
        return std::tuple(shown.item->box.min.x, shown.item->box.min.y, index);
    };
    const auto keyAt = [&](std::size_t index) { return keyOf(before[index], index); };
    std::vector<std::size_t> byCorner(before.size());
    std::iota(byCorner.begin(), byCorner.end(), 0);
    std::ranges::sort(byCorner, {}, keyAt);

    Damage damage;
    std::size_t next = 0;
    for (const ShownItem& shown : after) {
        // The candidates have the same corner and an index from `next` on, so pairs never cross.
        // After A, B, C, the list A, C pairs C with index 2 while `next` is 1, which adds B's box
        // as gone.
        const auto first = std::ranges::lower_bound(byCorner, keyOf(shown, next), {}, keyAt);
        const auto end = std::ranges::lower_bound(byCorner, keyOf(shown, before.size()), {}, keyAt);
        const auto twin = std::find_if(first, end, [&](std::size_t index) { return LookAlike(before[index], shown); });
        if (twin == end) {
            damage.Add(shown.item->box);
            continue;
        }
        while (next < *twin) damage.Add(before[next++].item->box);
        ++next;
    }
    for (const ShownItem& gone : before.subspan(next)) damage.Add(gone.item->box);
    return damage;
}

void Damage::Add(const Rect& box) {
    Rect added{glm::floor(box.min), glm::ceil(box.max)};
    const auto belongsWithIt = [&added](const Rect& other) {
        return !other.ClippedTo(added).IsEmpty() || WasteOfJoining(other, added) < BoxCost;
    };
    // Each merge makes the box larger, so it may now reach boxes that were passed over, and the
    // search starts again.
    for (auto other = boxes.begin(); (other = std::ranges::find_if(boxes, belongsWithIt)) != boxes.end();) {
        added = added.With(*other);
        boxes.erase(other);
    }
    boxes.push_back(added);
    if (boxes.size() > MostBoxes) JoinClosestPair();
}

void Damage::JoinClosestPair() {
    Rect one = boxes[0], other = boxes[1];
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
        for (auto b = a + 1; b != boxes.end(); ++b) {
            if (WasteOfJoining(*a, *b) < WasteOfJoining(one, other)) std::tie(one, other) = std::tie(*a, *b);
        }
    }
    // The union covers both, so `Add` takes them out and puts one box in their place.
    Add(one.With(other));
}

void Damage::Join() {
    if (boxes.empty()) return;
    Rect all = boxes.front();
    for (const Rect& box : boxes) all = all.With(box);
    boxes = {all};
}
