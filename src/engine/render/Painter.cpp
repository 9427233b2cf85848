/*
 * Repaints just what has changed since the last painted frame. The caller fills the list from
 * `BeginList`; `Paint` compares it with the painted one, draws the differing boxes into a
 * framebuffer that keeps its content, copies that to the window and swaps the two lists. `Prepare`
 * and `OpenPipeline` can do slow work ahead of that.
 */
#include "engine/render/Painter.h"

#include <stb_image_write.h>

#include "engine/core/Viewport.h"
#include "engine/render/gl/Damage.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/RasterCache.h"

namespace {

// Beyond so many, the boxes of a change are drawn as one, and then faded pictures join the calls that colour.
constexpr std::size_t MostDrawCalls = 24;

bool Encloses(const Rect& outer, const Rect& inner) { return outer.With(inner) == outer; }

// Whether it hides all of the area, if its picture is opaque.
bool SpansArea(const DrawItem& item, const Rect& area) {
    const Quad& quad = item.quad;
    // A turned quad is refused because the box around it is larger than what it covers.
    if (!item.IsQuad() || quad.color.a != 255 || item.mask.id != 0 || !quad.IsUpright()) return false;
    // Comes in almost to the centres of the outermost pixels: an area from 0 to 100 needs covering
    // from 0.49 to 99.51, so a cover that falls short by a sliver still counts.
    const Rect pixelCenters = area.Grown(-0.49f);
    return Encloses((quad.toScreen * quad.rect).ClippedTo(item.clip), pixelCenters);
}

// The quad's map is left at its default, so `box` is in screen pixels. The colour is forced to be
// opaque.
DrawItem PlainItem(const Rect& box, Color color) {
    return {.quad = {.rect = box, .part = {{0, 0}, {1, 1}}, .color = Color32::From(color.WithAlpha(1))},
            .clip = box,
            .box = box};
}

}  // namespace

struct Painter::Parts {
    // The frontmost item that hides the whole area, or null.
    const DrawItem* FindCover();
    // Fills `cover` and `shown`.
    void FindShown();
    void MakeBatches(const Damage& damage, const ShownItem& background, Batches::Sharing sharing);
    void DrawChanges();

    RasterCache rasters;
    std::optional<Pipeline> pipeline;
    std::optional<Framebuffer> framebuffer;
    Batches batches;

    DrawList list, painted;
    // These point into the items and vertices of `list` and `painted`, so each must stay paired
    // with its own list.
    std::vector<ShownItem> shown, paintedShown;
    const DrawItem* cover = nullptr;
    bool isPaintedInWindow = false;
    bool hurriesNext = false;
    // By one shader, in haste.
    bool isRoughlyPainted = false;
};

const DrawItem* Painter::Parts::FindCover() {
    const Rect area = Viewport::Area();
    for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
        if (!SpansArea(*item, area)) continue;
        const Raster& raster = rasters.Request(*item);
        // Whether the picture is opaque is read from its raster, so that has to be made now,
        // before the search can go on.
        rasters.RasteriseMissing();
        if (raster.isOpaque) return &*item;
    }
    return nullptr;
}

void Painter::Parts::FindShown() {
    const Rect area = Viewport::Area();
    cover = FindCover();
    shown.clear();
    for (const DrawItem& item : list.Items()) {
        // Both addresses lie in the same vector, so a lower one is further back. An item that
        // reaches outside the area stays, as the cover is known to hide just the area.
        if (cover && &item < cover && Encloses(area, item.box)) continue;
        shown.push_back({&item, list.Triangles(item), &rasters.Request(item)});
    }
}

void Painter::Parts::MakeBatches(const Damage& damage, const ShownItem& background, Batches::Sharing sharing) {
    batches.Clear(sharing);
    for (const Rect& region : damage.Boxes()) {
        // The background is left out where the cover hides the whole region.
        if (!cover || !Encloses(Viewport::Area(), region)) batches.Add(background, false, region);
        for (const ShownItem& item : shown) batches.Add(item, item.item == cover, region);
    }
}

void Painter::Parts::DrawChanges() {
    // This requests the rasters that the next two calls make and upload, so it must come first.
    FindShown();
    rasters.RasteriseMissing();
    rasters.UploadMissing();

    const Pixel2 size = Viewport::WindowSize();
    const bool isResized = !framebuffer || framebuffer->Size() != size;
    Damage damage = isResized ? Damage() : Damage::Between(paintedShown, shown);
    // A new framebuffer has no earlier picture to build on, and a hurried one or a new background
    // affects every pixel, so the whole window is redrawn.
    if (isResized || isRoughlyPainted || list.background != painted.background) damage.Add({{0, 0}, size});
    const DrawItem plain = PlainItem({{0, 0}, size}, list.background);
    const ShownItem background{&plain, {}, &rasters.Request(plain)};
    // Clears the request as it reads it, so that haste lasts for one paint.
    const bool isHurried = std::exchange(hurriesNext, false);
    const auto sharing = isHurried ? Batches::Sharing::Shaders : Batches::Sharing::None;
    MakeBatches(damage, background, sharing);
    // Every box repeats the items that touch it: three boxes of 10 calls make 30, over the limit,
    // where one joined box may need far fewer. If that is still too many, the batches are made
    // again with shared calls.
    if (batches.All().size() > MostDrawCalls && damage.Boxes().size() > 1) {
        damage.Join();
        MakeBatches(damage, background, sharing);
    }
    if (batches.All().size() > MostDrawCalls) MakeBatches(damage, background, Batches::Sharing::Calls);

    if (!pipeline) pipeline.emplace();
    // A hurried paint puts off linking all the shaders. The flag set below makes the next `Paint`
    // draw again even if the list is unchanged.
    if (!isHurried) pipeline->LinkAll();
    if (isResized) framebuffer.emplace(size);
    pipeline->Draw(batches.All(), *framebuffer);
    isRoughlyPainted = isHurried;
    rasters.EndFrame();
}

Painter::Painter() : parts(std::make_unique<Parts>()) {}
Painter::~Painter() = default;

// Must come before each new frame is filled, as after a paint this list holds an older frame from
// the swap.
DrawList& Painter::BeginList() {
    parts->list.Reset(Viewport::WindowSize());
    return parts->list;
}

void Painter::Prepare() {
    for (const DrawItem& item : parts->list.Items()) {
        if (item.picture) parts->rasters.Request(item);
    }
    parts->rasters.RasteriseMissing();
}

void Painter::OpenPipeline() {
    if (!parts->pipeline) parts->pipeline.emplace();
}

void Painter::HurryNextPaint() { parts->hurriesNext = true; }

bool Painter::Paint() {
    // Nothing to do if the window already shows this very list in full quality.
    if (parts->isPaintedInWindow && parts->list == parts->painted && !parts->isRoughlyPainted) return false;
    parts->DrawChanges();
    parts->framebuffer->CopyToWindow();
    // Swapping keeps the items at their addresses, so the pointers in `shown` stay valid as long
    // as both pairs are swapped together.
    std::swap(parts->list, parts->painted);
    std::swap(parts->shown, parts->paintedShown);
    parts->isPaintedInWindow = true;
    return true;
}

// Makes the next `Paint` copy to the window even if the list is the same; the framebuffer's
// content is kept, so unchanged parts need no redrawing.
void Painter::Invalidate() { parts->isPaintedInWindow = false; }
// The batches stay until the next paint, so this counts the calls of the last one.
int Painter::DrawCalls() const { return static_cast<int>(parts->batches.All().size()); }
void Painter::WaitUntilDrawn() { Pipeline::Finish(); }

void Painter::SaveScreenshot(const std::filesystem::path& file) {
    const Bitmap shot = Pipeline::ReadWindow(Viewport::WindowSize());
    // The size of a pixel doubles as the number of channels, one byte each, and a stride of 0
    // means rows without gaps.
    if (!stbi_write_png(file.c_str(), shot.size.x, shot.size.y, sizeof(Color32), shot.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}
