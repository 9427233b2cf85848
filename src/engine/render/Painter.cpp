#include "engine/render/Painter.h"

#include <stb_image_write.h>

#include "engine/core/Viewport.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/RasterCache.h"

namespace {

bool Encloses(const Rect& outer, const Rect& inner) { return outer.With(inner) == outer; }

// Whether it hides all of the area, if its picture is opaque.
bool SpansArea(const DrawItem& item, const Rect& area) {
    const Quad& quad = item.quad;
    if (!item.IsQuad() || quad.color.a != 255 || item.mask.id != 0 || !quad.IsUpright()) return false;
    const Rect pixelCenters = area.Grown(-0.49f);
    return Encloses((quad.toScreen * quad.rect).ClippedTo(item.clip), pixelCenters);
}

}  // namespace

struct Painter::Parts {
    // The frontmost item that hides the whole area, or null.
    const DrawItem* FindCover();
    void MakeBatches();

    Pipeline pipeline;
    RasterCache rasters;
    Batches batches;
    DrawList list, painted;
    bool isPaintedShown = false;
};

const DrawItem* Painter::Parts::FindCover() {
    const Rect area = Viewport::Area();
    for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
        if (!SpansArea(*item, area)) continue;
        const Raster& raster = rasters.Request(*item);
        rasters.MakeMissing();
        if (raster.isOpaque) return &*item;
    }
    return nullptr;
}

void Painter::Parts::MakeBatches() {
    const Rect area = Viewport::Area();
    const DrawItem* cover = FindCover();
    std::vector<std::pair<const DrawItem*, const Raster*>> shown;
    for (const DrawItem& item : list.Items()) {
        const bool isHidden = cover && &item < cover && Encloses(area, item.box);
        if (!isHidden) shown.emplace_back(&item, &rasters.Request(item));
    }
    rasters.MakeMissing();
    batches.Clear();
    for (const auto& [item, raster] : shown) batches.Add(list, *item, *raster, item == cover);
}

Painter::Painter() : parts(std::make_unique<Parts>()) {}
Painter::~Painter() = default;

DrawList& Painter::BeginList() {
    parts->list.Reset(Viewport::WindowSize());
    return parts->list;
}

bool Painter::Paint() {
    if (parts->isPaintedShown && parts->list == parts->painted) return false;
    parts->MakeBatches();
    parts->pipeline.Draw(parts->batches.All(), parts->list.background, Viewport::WindowSize());
    parts->rasters.EndFrame();
    std::swap(parts->list, parts->painted);
    parts->isPaintedShown = true;
    return true;
}

void Painter::Invalidate() { parts->isPaintedShown = false; }
int Painter::DrawCalls() const { return static_cast<int>(parts->batches.All().size()); }
void Painter::WaitUntilDrawn() { parts->pipeline.Finish(); }

void Painter::SaveScreenshot(const std::filesystem::path& file) {
    const Bitmap shot = Pipeline::ReadWindow(Viewport::WindowSize());
    if (!stbi_write_png(file.c_str(), shot.size.x, shot.size.y, sizeof(Color32), shot.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}
