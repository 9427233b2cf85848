/*
 * Sorts shown items into batches that each take one draw call, and later turns those items into
 * triangles. `Add` cuts an item to the region, works out the GL state it needs and puts it in a
 * batch that `JoinableBy` finds, or else in one from `Fresh`. Batches hold pointers to the items,
 * and vertices are made when `AppendTriangles` runs: quads go through `QuadWriter`, the rest
 * through `WriteTriangles`. Items must be added in the order in which they are to be drawn, as the
 * search for a batch goes back from the newest.
 */
#include "engine/render/gl/Batches.h"

#include <array>

namespace {

// A line that divides a quad along one axis: where it lies, and the fraction of the picture that shows there.
struct Cut {
    float place, fraction;
};
using Cuts = std::array<Cut, 4>;

// Where the quad shows the picture's edge, it reaches out into the raster's clear border.
Cuts CutsOf(const DrawItem& item, const Raster& raster, int axis) {
    const Quad& quad = item.quad;
    Cuts cuts{{{quad.rect.min[axis], quad.part.min[axis]},
               {quad.inner.min[axis], quad.innerPart.min[axis]},
               {quad.inner.max[axis], quad.innerPart.max[axis]},
               {quad.rect.max[axis], quad.part.max[axis]}}};
    if (!raster.hasClearBorder) return cuts;
    const float halfPixel = 0.5f / static_cast<float>(raster.wholeSize[axis]);
    // How long the whole picture is in the quad's own units, so that a step in fractions can be
    // turned into a step in place.
    const float pictureLength = item.pictureSize[axis] / glm::length(axis == 0 ? quad.toScreen.x : quad.toScreen.y);
    for (Cut& cut : cuts) {
        // Cuts inside the picture stay where they are. With 100 pixels over a length of 200, a cut
        // at place 0 and fraction 0 moves to place -1 and fraction -0.005.
        const float outward = cut.fraction <= 0 ? -halfPixel : cut.fraction >= 1 ? halfPixel : 0;
        cut = {cut.place + outward * pictureLength, cut.fraction + outward};
    }
    return cuts;
}

// Holds references to the item's quad and to the vertices, so it must not outlive either.
class QuadWriter {
public:
    QuadWriter(const DrawItem& item, const Raster& raster, std::vector<Vertex>& vertices)
        : quad(item.quad),
          toUv(raster.ToUv()),
          xs(CutsOf(item, raster, 0)),
          ys(CutsOf(item, raster, 1)),
          vertices(vertices) {}

    // The four cuts along each axis make three by three cells, and `Write` drops those with no
    // width or height.
    void WriteCells() {
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) Write(xs[column], xs[column + 1], ys[row], ys[row + 1]);
        }
    }

    void WritePatch(const Rect& patch) {
        Write(CutAt(xs, patch.min.x), CutAt(xs, patch.max.x), CutAt(ys, patch.min.y), CutAt(ys, patch.max.y));
    }

private:
    // Goes straight from the first cut to the last, past the inner ones, so it suits only quads
    // that are not sliced. With cuts at place 10, fraction 0 and place 110, fraction 1, a patch's
    // edge at 0.25 lies at place 35. A patch wholly outside the shown part has both edges clamped
    // to one cut, and `Write` drops it.
    static Cut CutAt(const Cuts& cuts, float fraction) {
        const Cut first = cuts.front(), last = cuts.back();
        const float t = Clamp01((fraction - first.fraction) / (last.fraction - first.fraction));
        return {Lerp(first.place, last.place, t), Lerp(first.fraction, last.fraction, t)};
    }

    void Write(Cut left, Cut right, Cut bottom, Cut top) {
        if (right.place <= left.place || top.place <= bottom.place) return;
        const auto corner = [this](Cut x, Cut y) {
            return Vertex{quad.toScreen * Vec2(x.place, y.place), toUv * Vec2(x.fraction, y.fraction), quad.color};
        };
        const Vertex low = corner(left, bottom), high = corner(right, top);
        // Two triangles that share the diagonal from low to high, with all six corners written
        // out, as there is no index buffer.
        vertices.insert(vertices.end(), {low, corner(right, bottom), high, low, high, corner(left, top)});
    }

    const Quad& quad;
    Affine toUv;
    Cuts xs, ys;
    std::vector<Vertex>& vertices;
};

void WriteQuad(const DrawItem& item, const Raster& raster, std::vector<Vertex>& vertices) {
    QuadWriter writer(item, raster, vertices);
    // Turned patches would leave cracks where the corner of one meets the side of another.
    if (raster.patches.empty() || item.quad.IsSliced() || !item.quad.IsUpright()) return writer.WriteCells();
    for (const Rect& patch : raster.patches) writer.WritePatch(patch);
}

// Leaves out those that lie outside the box.
void WriteTriangles(std::span<const Vertex> triangles, const Raster& raster, const Rect& box,
                    std::vector<Vertex>& vertices) {
    const Affine toUv = raster.ToUv();
    // The number of vertices must be a multiple of three, as each round takes three off the front.
    for (; !triangles.empty(); triangles = triangles.subspan(3)) {
        const auto corners = triangles.first<3>();
        if (!Rect::At(corners[0].position).With(corners[1].position).With(corners[2].position).Overlaps(box)) continue;
        for (const Vertex& corner : corners) {
            vertices.push_back({corner.position, toUv * corner.uv, corner.color, corner.fade});
        }
    }
}

// Whether each pixel of an upright quad's raster falls on one of the screen.
bool LiesOnPixels(const DrawItem& item, const Raster& raster) {
    // In pixels of the screen: a corner at 12.95 still counts as lying on 13.
    constexpr float Tolerance = 0.1f;
    const Vec2 corner = item.quad.toScreen * item.quad.rect.min;
    return !item.quad.IsSliced() && item.quad.part.min == Vec2(0) &&
           glm::distance(item.pictureSize, Vec2(raster.wholeSize)) < Tolerance &&
           glm::distance(corner, glm::round(corner)) < Tolerance;
}

// The box around the whole batch rules most out cheaply. The members decide, as two that lie far
// apart leave a gap between them that the batch's box covers too.
bool Overlaps(const Batches::Batch& batch, const Rect& box) {
    return batch.box.Overlaps(box) &&
           std::ranges::any_of(batch.members, [&box](const auto& member) { return member.box.Overlaps(box); });
}

}  // namespace

void Batches::Batch::AppendTriangles(std::vector<Vertex>& vertices) const {
    for (const auto& [shown, seenBox] : members) {
        if (shown->item->IsQuad()) {
            WriteQuad(*shown->item, *shown->raster, vertices);
        } else {
            // Only triangles are sorted out by the box. Quads are written whole, and the state's
            // clip cuts them.
            WriteTriangles(shown->triangles, *shown->raster, seenBox, vertices);
        }
    }
}

void Batches::Add(const ShownItem& shown, bool isCover, const Rect& region) {
    const DrawItem& item = *shown.item;
    const Rect box = item.box.ClippedTo(region), clip = item.clip.ClippedTo(region);
    if (box.IsEmpty()) return;
    // Blended, an opaque picture shows as it does unblended.
    if (sharing == Sharing::Shaders) isCover = false;
    // Only an unblended cover whose pixels match the screen's goes without interpolation.
    const bool interpolates = !isCover || !LiesOnPixels(item, *shown.raster);
    // The shader for fading edges always lays the colours over the pictures.
    const Tint tint = item.fades || sharing == Sharing::Shaders ? Tint{} : shown.tint;
    const DrawState state{shown.raster->texture.get(), clip, item.mask, !isCover, interpolates, item.fades, tint};
    Batch* joined = JoinableBy(state, box);
    // With no batch of its own state in reach, a faded picture looks again for one with the
    // default tint. A batch that it joins keeps its state.
    if (!joined && sharing == Sharing::Calls && tint.opacity < 255) {
        DrawState colored = state;
        colored.tint = {};
        joined = JoinableBy(colored, box);
    }
    Batch& batch = joined ? *joined : Fresh(state);
    // A batch from `Fresh` may still have the box of an earlier use, so the first member replaces
    // it rather than adding to it.
    batch.box = batch.members.empty() ? box : batch.box.With(box);
    batch.members.push_back({&shown, box});
}

Batches::Batch* Batches::JoinableBy(const DrawState& state, const Rect& box) {
    const auto end = batches.begin() + static_cast<std::ptrdiff_t>(count);
    const auto hasState = [&state](const Batch& batch) { return batch.state == state; };
    const auto earliest = std::find_if(batches.begin(), end, hasState);
    Batch* found = nullptr;
    // Goes back from the newest batch and stops at one that overlaps the box, which the item must
    // not be drawn before. That one can still be joined if its state fits, as the item then comes
    // after its members. With states S, T, S, an item of state S joins the first batch if it
    // overlaps none, but the third if it overlaps the second.
    for (auto batch = end; batch != earliest;) {
        if (hasState(*--batch)) found = &*batch;
        if (batch == earliest || Overlaps(*batch, box)) break;
    }
    return found;
}

// Growing the vector may move the batches, so pointers and references to them last only until the
// next call.
Batches::Batch& Batches::Fresh(const DrawState& state) {
    if (count == batches.size()) batches.emplace_back();
    Batch& fresh = batches[count++];
    fresh.state = state;
    fresh.members.clear();
    return fresh;
}
