/*
 * Draws jobs into bitmaps and scans the results. `Rasterise` cuts each job into bands of rows and
 * shares them between threads; a band paints through Cairo straight into its own rows and then
 * turns them into r, g, b, a in place. The scans go by alpha alone, to tell whether a bitmap is
 * opaque, how far its ink reaches and which tiles show anything.
 */
#include "engine/render/raster/Bitmap.h"

#include <cairo.h>

#include <bit>
#include <memory>

#include "engine/core/Workers.h"

namespace {

// Every band parses its picture again, so there are few of them.
constexpr int BandPixels = 40'000, MostBands = 8;
// What it takes to begin a band, in the time of so many pixels; and the least work that is worth a thread.
constexpr int BandCost = 4'000, ThreadWork = 30'000;
constexpr int PatchTile = 16;

struct Band {
    const RasterJob* job;
    Bitmap* bitmap;
    int top, rows;

    int Cost() const { return BandCost + job->size.x * rows; }
};

// Cairo's pixels are words with alpha in the top byte.
void ToByteOrder(std::span<Color32> row) {
    for (Color32& pixel : row) {
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        // The word 0x80402010 becomes r 0x40, g 0x20, b 0x10 and a 0x80.
        pixel = {byte(16), byte(8), byte(0), byte(24)};
    }
}

void PaintBand(const Band& band) {
    const RasterJob& job = *band.job;
    const auto firstOfRow = [&](int row) { return &band.bitmap->At(job.border, job.border + band.top + row); };
    const auto heightAt = [&](int row) {
        // Measured against the whole job, not the band, so that the bottom of one band is exactly
        // the top of the next.
        return Lerp(job.view.max.y, job.view.min.y, static_cast<float>(row) / static_cast<float>(job.size.y));
    };
    // A row of the whole bitmap with its border, which lets Cairo step over what is not the
    // band's: 102 pixels, or 408 bytes, for a job 100 wide with a border of 1.
    const int stride = band.bitmap->size.x * static_cast<int>(sizeof(Color32));
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(firstOfRow(0)), CAIRO_FORMAT_ARGB32,
                                            job.size.x, band.rows, stride),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);

    const Rect view{{job.view.min.x, heightAt(band.top + band.rows)}, {job.view.max.x, heightAt(band.top)}};
    job.picture->Paint(canvas.get(), view, Vec2(job.size.x, band.rows));
    // Cairo may hold drawing back until the flush, so the pixels must not be read before it.
    cairo_surface_flush(surface.get());
    for (int row = 0; row < band.rows; ++row) ToByteOrder({firstOfRow(row), static_cast<std::size_t>(job.size.x)});
}

void PaintBands(std::vector<Band> bands) {
    // Costly bands go first, so that a long one is less likely to be left for the end.
    std::ranges::sort(bands, std::greater(), &Band::Cost);
    long work = 0;
    for (const Band& band : bands) work += band.Cost();
    // The caller counts as a thread, so one fewer is passed on: work of 70,000 makes two at most,
    // one of them a helper.
    const long threads = std::min<long>({work / ThreadWork, std::ssize(bands), Workers::Count() + 1L});
    Workers::ShareOut(bands.size(), static_cast<int>(threads) - 1, [&bands](std::size_t i) { PaintBand(bands[i]); });
}

bool ShowsAnything(const Bitmap& bitmap, Pixel2 from, Pixel2 to) {
    from = glm::max(from, 0);
    to = glm::min(to, bitmap.size);
    for (int y = from.y; y < to.y; ++y) {
        const Color32* row = &bitmap.At(0, y);
        if (std::any_of(row + from.x, row + to.x, [](Color32 pixel) { return pixel.a != 0; })) return true;
    }
    return false;
}

}  // namespace

bool Bitmap::IsOpaque(int border) const {
    for (int y = border; y < size.y - border; ++y) {
        const Color32* row = &At(0, y);
        if (std::any_of(row + border, row + size.x - border, [](Color32 pixel) { return pixel.a != 255; }))
            return false;
    }
    return true;
}

Rect Bitmap::InkBounds() const {
    // Starts inside out, so that the first pixel that shows sets it, and without any it stays
    // empty.
    Rect ink{size, {0, 0}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a != 0) ink = ink.With(Rect{{x, y}, {x + 1, y + 1}});
        }
    }
    return ink;
}

std::vector<Rect> Bitmap::Patches() const {
    std::vector<Rect> patches;
    for (int y = 0; y < size.y; y += PatchTile) {
        bool isInRun = false;
        for (int x = 0; x < size.x; x += PatchTile) {
            const Pixel2 from(x, y), to = glm::min(from + PatchTile, size);
            // Looks a pixel beyond the tile: ink at x = 16 also brings in the tile from 0 to 16.
            const bool shows = ShowsAnything(*this, from - 1, to + 1);
            if (shows && !isInRun) patches.push_back({from, to});
            if (shows) patches.back().max = to;
            isInRun = shows;
        }
    }
    return patches;
}

void Bitmap::ExtendEdges() {
    for (int y = 1; y < size.y - 1; ++y) {
        At(0, y) = At(1, y);
        At(size.x - 1, y) = At(size.x - 2, y);
    }
    // Comes after the sides, so that the corners are copied along with the rows.
    std::copy_n(&At(0, 1), size.x, &At(0, 0));
    std::copy_n(&At(0, size.y - 2), size.x, &At(0, size.y - 1));
}

std::vector<Bitmap> Rasterise(std::span<const RasterJob> jobs) {
    std::vector<Bitmap> bitmaps(jobs.size());
    std::vector<Band> bands;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const RasterJob& job = jobs[i];
        Bitmap& bitmap = bitmaps[i];
        bitmap.size = job.size + 2 * job.border;
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
        // 400 by 301 pixels make 3 bands, of 101, 101 and 99 rows.
        const int count = std::clamp(job.size.x * job.size.y / BandPixels, 1, MostBands);
        const int rows = (job.size.y + count - 1) / count;
        for (int top = 0; top < job.size.y; top += rows) {
            bands.push_back({&job, &bitmap, top, std::min(rows, job.size.y - top)});
        }
    }
    PaintBands(std::move(bands));
    return bitmaps;
}
