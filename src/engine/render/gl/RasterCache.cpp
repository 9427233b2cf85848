/*
 * Finds each draw item something to be drawn with. A picture is matched against the rasters held
 * for it, and when none fits a new one is planned and listed in `missing`; a texture gets an
 * upload that follows its revision. The calls of a frame run in order, `Request`,
 * `RasteriseMissing`, `UploadMissing`, `EndFrame`, so that a planned raster gains pixels, and then
 * a place or a texture. `frame` and `lastUse` decide what is dropped. `missing` and
 * `rastersByPicture` point into `entries`, a list whose elements stay where they are as others
 * come and go.
 */
#include "engine/render/gl/RasterCache.h"

#include <glm/exponential.hpp>
#include <map>

#include "engine/core/Viewport.h"

namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

// A raster serves from where it is drawn this much larger, which blurs it, to this much smaller, which roughens it.
constexpr float MostMagnified = 1.08f, MostReduced = 2.2f;
// Letters and other small things get finer pixels than the screen's, and so are sharp wherever they fall on it.
constexpr float SmallSide = 100, SmallFineness = 1.35f;
// Times a root of two, it is still within `MostReduced`.
constexpr float PopInLead = 1.5f;
constexpr float SmallestSide = 6, LargestSide = 4000;
// In windows: the most that one raster covers, and the most that one in the atlas does.
constexpr float LargestArea = 2.5f, LargestAtlasArea = 0.1f;
constexpr int LargestAtlasSide = 1000;
// Patches are used for rasters of at least so many pixels, of which they cover at most this share.
constexpr int SmallestPatchedArea = 96 * 96;
constexpr float MostPatchedShare = 0.8f;

// An upload that has not been drawn for so many frames is let go.
constexpr int IdleFrames = 30;
// In windows: what is kept in textures of their own without being drawn.
constexpr float IdleArea = 5;

float AreaOf(Vec2 size) { return size.x * size.y; }
float WindowArea() { return AreaOf(Viewport::WindowSize()); }
int BorderOf(const Raster& raster) { return raster.repeats ? 0 : 1; }

Vec2 Limited(Vec2 size) {
    // Both sides shrink by the root of the area's excess: at four times the allowed area, each is
    // halved. The clamp then works on each side alone, so 1000 by 2 becomes 1000 by 6 and loses
    // its proportions.
    const float shrink = std::min(std::sqrt(LargestArea * WindowArea() / AreaOf(size)), 1.0f);
    return glm::clamp(size * shrink, SmallestSide, LargestSide);
}

Vec2 NaturalSize(const Picture& picture) { return picture.Bounds().Size() * Viewport::Scale(); }

// The next size up among those, a root of two apart, that include the picture's natural size in the layout.
Pixel2 StepUp(Vec2 size, const Picture& picture) {
    // Keeps a size that is just over a step from taking the next: with a natural side of 100, 101
    // stays at 100, while 150 goes up to 200.
    constexpr float Slack = 0.05f;
    const Vec2 natural = NaturalSize(picture);
    const Vec2 steps = glm::ceil(2.0f * glm::log2(size / natural) - Slack);
    return glm::ceil(Limited(natural * glm::exp2(steps / 2.0f)) - Slack);
}

// All of the picture, unless it is larger than the window.
Rect SeenPart(const DrawItem& item) {
    const Quad& quad = item.quad;
    if (!item.IsQuad() || quad.IsSliced() || AreaOf(item.pictureSize) <= WindowArea()) return Whole;
    const Rect seen = quad.toScreen.Inverse().value_or(Affine()) * item.box.Grown(1);
    const auto fractionAt = [&quad](Vec2 point) {
        return quad.part.PointAt((point - quad.rect.min) / quad.rect.Size());
    };
    const Rect part = Rect{fractionAt(seen.min), fractionAt(seen.max)}.ClippedTo(Whole);
    return part.IsEmpty() ? Whole : part;
}

Raster PlanRaster(Pixel2 wholeSize, const Rect& part, bool repeats) {
    const Vec2 whole = wholeSize;
    // Rounded outwards with a pixel to spare: x from 0.25 to 0.5 of 1000 pixels becomes 249 to
    // 501. The raster's part is then worked out again from these, so that it tells exactly what is
    // drawn.
    const Rect pixels = Rect{glm::floor(part.min * whole), glm::ceil(part.max * whole)}.Grown(1).ClippedTo({{}, whole});
    Raster raster{wholeSize, {pixels.min / whole, pixels.max / whole}, repeats};
    const int border = BorderOf(raster);
    raster.blockSize = Pixel2(pixels.Size()) + 2 * border;
    // From fractions with y up to the block's pixels with y down: in a whole raster 100 high with
    // a border of 1, the top, y = 1, lands at 1 and the bottom at 101.
    raster.toBlock = {{whole.x, 0}, {0, -whole.y}, Vec2(-pixels.min.x, pixels.max.y) + Vec2(border)};
    return raster;
}

bool BelongsInAtlas(const Raster& raster) {
    return !raster.repeats && static_cast<float>(raster.Area()) <= LargestAtlasArea * WindowArea() &&
           std::max(raster.blockSize.x, raster.blockSize.y) <= LargestAtlasSide;
}

std::vector<Rect> PatchesOf(const Raster& raster, const Bitmap& bitmap) {
    std::vector<Rect> patches = bitmap.Patches();
    const Affine toFractions = raster.toBlock.Inverse().value();
    float area = 0;
    for (Rect& patch : patches) {
        area += AreaOf(patch.Size());
        patch = toFractions * patch;
    }
    return area <= MostPatchedShare * static_cast<float>(raster.Area()) ? patches : std::vector<Rect>();
}

void Inspect(Raster& raster, Bitmap& bitmap) {
    if (raster.repeats) return;
    raster.isOpaque = bitmap.IsOpaque(BorderOf(raster));
    raster.hasClearBorder = !raster.isOpaque;
    // Filtering at the rim reads the border, which would let a clear seam into an opaque raster.
    if (raster.isOpaque) bitmap.ExtendEdges();
    if (!raster.isOpaque && raster.Area() >= SmallestPatchedArea) raster.patches = PatchesOf(raster, bitmap);
}

void UploadRows(const Texture& source, int sinceRevision, GlTexture& target) {
    // Narrows the rows from both ends; unchanged ones in between go along. With revisions 1, 5, 1,
    // 7, 1 and `sinceRevision` 3, rows 1 to 3 are written.
    int first = 0, end = source.Height();
    while (first < end && source.RowRevision(first) <= sinceRevision) ++first;
    while (first < end && source.RowRevision(end - 1) <= sinceRevision) --end;
    const auto row = [&, pixels = source.Pixels().begin()](int y) {
        return pixels + std::ptrdiff_t(y) * source.Width();
    };
    Bitmap rows{{source.Width(), end - first}, {row(first), row(end)}};
    for (Color32& pixel : rows.pixels) {
        // Adding 127 rounds to the nearest: 100 at alpha 130 is 50.98 and gives 51, where plain
        // division gives 50.
        const auto scaled = [&pixel](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    target.Write({0, first}, std::move(rows));
}

}  // namespace

const Raster& RasterCache::Request(const DrawItem& item) {
    if (!item.picture && !item.texture) return atlas.White();
    Raster& raster = item.picture ? RequestPicture(item) : RequestTexture(item);
    // This mark keeps the raster from being dropped for the rest of the frame, as both ways of
    // making room spare what was used in it.
    raster.lastUse = frame;
    return raster;
}

Raster& RasterCache::RequestPicture(const DrawItem& item) {
    const Vec2 drawn = Limited(item.pictureSize);
    const Vec2 wanted = std::max(drawn.x, drawn.y) < SmallSide ? drawn * SmallFineness : drawn;
    // Drawn at 20 pixels, a picture wants 27 and takes a raster from 25 to 45; at 200 it wants 200
    // and takes 185.2 to 441.
    const Vec2 least = wanted / MostMagnified, most = drawn * MostReduced + 1.0f;
    Rect part = SeenPart(item);

    std::vector<Raster*>& rasters = rastersByPicture[item.picture.get()];
    Raster* best = nullptr;
    bool isMoving = false, isGrowing = false;
    for (Raster* raster : rasters) {
        // Looks at rasters of unfitting size too: one used a frame ago that is now too narrow
        // means that the picture is growing.
        isGrowing |= raster->lastUse == frame - 1 && static_cast<float>(raster->wholeSize.x) < least.x;
        if (raster->repeats != item.repeats || !Rect{least, most}.Contains(raster->wholeSize)) continue;
        if (raster->part.With(part) != raster->part) {
            isMoving = true;
        } else if (!best || AreaOf(raster->wholeSize) < AreaOf(best->wholeSize)) {
            best = raster;
        }
    }
    if (best) return *best;

    // A picture that has left the part that was made of it would do so again in the next frame.
    if (isMoving) part = Whole;
    // One that pops in would soon outgrow a raster that only just fits.
    const Vec2 natural = NaturalSize(*item.picture);
    const bool popsIn = isGrowing && wanted.x < natural.x && wanted.y < natural.y;
    // With a natural side of 200 and 120 drawn, this aims at 180, which steps up to 200 and serves
    // until 216.
    const Vec2 aim = popsIn ? glm::max(wanted, glm::min(drawn * PopInLead, natural)) : wanted;
    // If the limits brought the step below `least`, the same request would miss this raster in the
    // next frame and plan another.
    const Pixel2 size = glm::max(StepUp(aim, *item.picture), Pixel2(glm::ceil(least)));
    Entry& entry = entries.emplace_back(Entry{item.picture, PlanRaster(size, part, item.repeats)});
    entry.raster.id = ++lastId;
    missing.push_back(&entry);
    return *rasters.emplace_back(&entry.raster);
}

Raster& RasterCache::RequestTexture(const DrawItem& item) {
    auto upload = std::ranges::find_if(uploads, [&item](const Upload& candidate) {
        return candidate.source == item.texture && candidate.raster.repeats == item.repeats;
    });
    const Texture& source = *item.texture;
    if (upload == uploads.end()) {
        const Pixel2 size(source.Width(), source.Height());
        const Raster raster{.wholeSize = size,
                            .repeats = item.repeats,
                            .texture = std::make_shared<GlTexture>(size, item.repeats),
                            .blockSize = size,
                            .toBlock = Affine::Scaling(size)};
        upload = uploads.insert(upload, {item.texture, 0, raster});
    }
    // The old revision tells which rows are out of date; a new upload starts from 0.
    const int uploaded = std::exchange(upload->revision, source.Revision());
    if (uploaded != source.Revision()) UploadRows(source, uploaded, *upload->raster.texture);
    return upload->raster;
}

void RasterCache::RasteriseMissing() {
    // New entries go to the end, so those that already have pixels come first, and a second call
    // before the upload takes up just the rest.
    const auto blank = std::ranges::find_if(missing, [](const Entry* entry) { return entry->bitmap.pixels.empty(); });
    const std::span<Entry*> blanks(blank, missing.end());
    if (blanks.empty()) return;
    std::vector<RasterJob> jobs;
    for (const Entry* entry : blanks) {
        const Raster& raster = entry->raster;
        const Rect bounds = entry->picture->Bounds();
        const Rect view{bounds.PointAt(raster.part.min), bounds.PointAt(raster.part.max)};
        jobs.push_back({entry->picture.get(), view, raster.blockSize - 2 * BorderOf(raster), BorderOf(raster)});
    }
    std::vector<Bitmap> bitmaps = Rasterise(jobs);
    for (std::size_t i = 0; i < blanks.size(); ++i) {
        Inspect(blanks[i]->raster, bitmaps[i]);
        blanks[i]->bitmap = std::move(bitmaps[i]);
    }
}

void RasterCache::UploadMissing() {
    if (!missing.empty()) DropIdleTextures();
    PlaceMissing();
    for (Entry* entry : missing) {
        Raster& raster = entry->raster;
        // One at a time, so that each picture's pixels are let go before the next texture is made.
        if (!raster.texture) raster.texture = std::make_shared<GlTexture>(raster.blockSize, raster.repeats);
        raster.texture->Write(raster.corner, std::exchange(entry->bitmap, {}));
    }
    missing.clear();
}

void RasterCache::PlaceMissing() {
    std::vector<Raster*> homeless;
    for (Entry* entry : missing) {
        if (BelongsInAtlas(entry->raster) && !atlas.Place(entry->raster)) homeless.push_back(&entry->raster);
    }
    // This also runs when there is no atlas yet, even with nothing to place, since `Request` hands
    // out the atlas's white.
    if (!homeless.empty() || !atlas.Exists()) RepackAtlas(std::move(homeless));
}

void RasterCache::RepackAtlas(std::vector<Raster*> rasters) {
    std::map<int, long, std::greater<>> areasByUse;
    for (const Raster* raster : rasters) areasByUse[frame] += raster->Area();
    for (const Entry& entry : entries) {
        if (atlas.Holds(entry.raster)) areasByUse[entry.raster.lastUse] += entry.raster.Area();
    }
    long keptArea = 0;
    int oldestKept = frame;
    for (const auto& [use, area] : areasByUse) {
        // Frames are kept whole or not at all. With a capacity of 100 and areas of 60, 30 and 20
        // from the newest back, the sums are 60, 90 and 110, so the third is dropped. What was
        // used in this frame stays even if it is over the capacity alone.
        if ((keptArea += area) <= Atlas::Capacity()) oldestKept = use;
    }
    // Must come before the pointers are gathered below, or some would point to entries that are
    // gone.
    DropIf([&](const Raster& raster) { return atlas.Holds(raster) && raster.lastUse < oldestKept; });
    for (Entry& entry : entries) {
        if (atlas.Holds(entry.raster)) rasters.push_back(&entry.raster);
    }
    atlas.Repack(std::move(rasters));
}

void RasterCache::EndFrame() {
    uploads.remove_if([this](const Upload& upload) { return frame - upload.raster.lastUse > IdleFrames; });
    ++frame;
}

void RasterCache::DropIdleTextures() {
    const auto isIdle = [this](const Raster& raster) { return raster.lastUse != frame && !atlas.Holds(raster); };
    for (;;) {
        long area = 0;
        int oldestUse = frame;
        for (const Entry& entry : entries) {
            if (!isIdle(entry.raster)) continue;
            area += entry.raster.Area();
            oldestUse = std::min(oldestUse, entry.raster.lastUse);
        }
        if (static_cast<float>(area) <= IdleArea * WindowArea()) return;
        // Takes the oldest idle frame away and counts again: with 3 windows from frame 7 and 4
        // from frame 8, the first go and 4 remain, within the 5. Each round drops at least one
        // entry, so the loop ends.
        DropIf([&](const Raster& raster) { return isIdle(raster) && raster.lastUse == oldestUse; });
    }
}

template <class Condition>
void RasterCache::DropIf(Condition isDropped) {
    entries.remove_if([&](Entry& entry) {
        if (!isDropped(entry.raster)) return false;
        const auto listed = rastersByPicture.find(entry.picture.get());
        // The lookup goes before the entry does, since its key is the picture's address, which
        // another picture may get once this one is let go.
        std::erase(listed->second, &entry.raster);
        if (listed->second.empty()) rastersByPicture.erase(listed);
        return true;
    });
}
