/*
 * Paints outlines in white at the scale and part that is asked for, and fattens them by stroking
 * the same path over the fill. Bounds take in the control points and the growth, so they do not
 * cut the shape, though they may be loose.
 */
#include "engine/render/raster/Shapes.h"

#include <cairo.h>

namespace {

class OutlinePicture : public Picture {
public:
    OutlinePicture(Outline contours, float grow) : outline(std::move(contours)), grow(grow) {
        // `at` throws for an outline without a first point.
        bounds = Rect::At(outline.at(0).at(0));
        for (const auto& contour : outline) {
            for (const Vec2 point : contour) bounds = bounds.With(point);
        }
        bounds = bounds.Grown(grow);
    }

    Rect Bounds() const override { return bounds; }

    void Paint(cairo_t* canvas, const Rect& view, Vec2 pixels) const override {
        // Cairo applies the later call to points first: they move to the view's top left, and then
        // scale, with y turned down.
        cairo_scale(canvas, pixels.x / view.Width(), -pixels.y / view.Height());
        cairo_translate(canvas, -view.min.x, -view.max.y);
        for (const auto& contour : outline) Trace(canvas, contour);
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_fill_preserve(canvas);
        if (grow <= 0) return;
        // Half of a line falls outside the path, hence twice `grow`.
        cairo_set_line_width(canvas, 2 * grow);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(canvas);
    }

private:
    static void Trace(cairo_t* canvas, const std::vector<Vec2>& points) {
        cairo_move_to(canvas, points[0].x, points[0].y);
        for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
            const Vec2 a = points[i], b = points[i + 1], end = points[i + 2];
            cairo_curve_to(canvas, a.x, a.y, b.x, b.y, end.x, end.y);
        }
        cairo_close_path(canvas);
    }

    Outline outline;
    float grow;
    Rect bounds;
};

}  // namespace

std::shared_ptr<const Picture> MakeOutlinePicture(Outline outline, float grow) {
    return std::make_shared<OutlinePicture>(std::move(outline), grow);
}

const std::shared_ptr<const Picture>& DiscPicture() {
    // A single point, closed and stroked with round ends, is a disc of radius 1.
    static const std::shared_ptr<const Picture> disc = MakeOutlinePicture({{Vec2(0)}}, 1);
    return disc;
}
