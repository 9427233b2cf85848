/*
 * Takes from an SVG document the markup of the whole, or of chosen elements with what surrounds
 * them, and makes pictures that keep it as text and have librsvg parse it again at each painting.
 * The pictures therefore do not need the `SvgFile` any longer. Their units are the file's, but
 * counted from the sheet's middle with y up, where the file counts from the top left with y down.
 */
#include "engine/render/raster/SvgFile.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/geometry/SvgElement.h"
#include "engine/render/raster/Bitmap.h"

namespace {

// In pixels. The margin is for tips too fine to show.
constexpr float MeasuringSide = 128, MeasuringMargin = 0.5f;

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

class SvgPicture : public Picture {
public:
    // Without bounds, they are measured when first asked for.
    SvgPicture(std::string markup, Vec2 sheetSize, std::optional<Rect> bounds)
        : markup(std::move(markup)), sheetSize(sheetSize), bounds(bounds) {}

    Rect Bounds() const override {
        // `Measure` paints this picture, so `Paint` must not ask for the bounds, or neither would
        // end.
        if (!bounds) bounds = Measure();
        return *bounds;
    }

    void Paint(cairo_t* canvas, const Rect& view, Vec2 pixels) const override {
        const RsvgRectangle viewport{0, 0, pixels.x, pixels.y};
        // Markup that librsvg cannot read gives a null handle, and then nothing is drawn.
        if (const SvgHandle svg = Open(view, pixels))
            rsvg_handle_render_document(svg.get(), canvas, &viewport, nullptr);
    }

private:
    // The root is written anew for each view, as librsvg gives every see-through element a layer of the root's size.
    SvgHandle Open(const Rect& view, Vec2 pixels) const {
        // On a sheet of 100 by 60, the view from (-10, -5) to (10, 5) gets the viewBox 40 25 20
        // 10.
        const std::string text =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}" )"
                        R"(preserveAspectRatio="none">{}</svg>)",
                        sheetSize.x / 2 + view.min.x, sheetSize.y / 2 - view.max.y, view.Width(), view.Height(),
                        pixels.x, pixels.y, markup);
        const auto* bytes = reinterpret_cast<const guint8*>(text.data());
        return {rsvg_handle_new_from_data(bytes, text.size(), nullptr), g_object_unref};
    }

    // From a small raster, as librsvg's own measure often takes in the file's origin.
    Rect Measure() const {
        const Rect sheet = Rect::Around({0, 0}, sheetSize);
        // The longer side gets 128 pixels, so 200 by 100 is measured at 128 by 64.
        const Vec2 pixels = glm::ceil(sheetSize * MeasuringSide / std::max(sheetSize.x, sheetSize.y));
        const RasterJob job{this, sheet, pixels, 0};
        const Rect ink = Rasterise({&job, 1}).front().InkBounds();
        if (ink.IsEmpty()) return {};
        // From pixels, top row first, to units about the middle: on a sheet 200 wide, one pixel is
        // 200 / 128 = 1.5625 units.
        const Affine toSheet =
            Affine::Moving({sheet.min.x, sheet.max.y}) * Affine::Scaling(Vec2(1, -1) * sheetSize / pixels);
        return toSheet * ink.Grown(MeasuringMargin);
    }

    std::string markup;
    Vec2 sheetSize;
    mutable std::optional<Rect> bounds;
};

std::array<float, 4> ReadFourNumbers(const pugi::xml_attribute& attribute) {
    std::string text = attribute.value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    for (float& number : numbers) stream >> number;
    // A missing attribute gives four zeros without an error; one that is there must begin with
    // four numbers, and anything after them is ignored.
    if (attribute && !stream) throw ContentError(fmt::format("{} is not four numbers", attribute.name()));
    return numbers;
}

std::string MarkupOf(const pugi::xml_node& node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return markup.str();
}

bool IsDefinition(std::string_view element) {
    // Kept though nobody asked for them, as the wanted elements may refer to them.
    return element == "defs" || element == "clipPath" || element.ends_with("Gradient");
}

// Copies the wanted elements below `from` with the groups around them, and strikes their ids off.
void CopyElements(const pugi::xml_node& from, pugi::xml_node to, std::set<std::string>& wanted, bool isInsideWanted) {
    for (const pugi::xml_node& child : from.children()) {
        if (child.type() != pugi::node_element) continue;
        // The erasing must stay first: after `isInsideWanted` it would be skipped for an id inside
        // a wanted group, and `PictureOf` would report that id as absent.
        const bool isKept = wanted.erase(child.attribute("id").value()) || isInsideWanted || IsDefinition(child.name());
        if (!isKept && !child.first_child()) continue;
        pugi::xml_node copy = to.append_child(child.name());
        for (const pugi::xml_attribute& attribute : child.attributes()) copy.append_copy(attribute);
        CopyElements(child, copy, wanted, isKept);
        // A group is copied before it is known whether it holds anything wanted, and taken out
        // again if not.
        if (!isKept && !copy.first_child()) to.remove_child(copy);
    }
}

}  // namespace

SvgFile::SvgFile(const std::string& text) : document(std::make_unique<pugi::xml_document>()) {
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) throw ContentError(fmt::format("it is not SVG: {} at byte {}", result.description(), result.offset));
    pugi::xml_node root = document->child("svg");
    size = SvgSheetSize(root.attribute("viewBox").value());
    // As a group, the root still hands its attributes down.
    root.set_name("g");
}

// Defined here, where `xml_document` is a complete type, as its `unique_ptr` needs.
SvgFile::~SvgFile() = default;

std::array<float, 4> SvgFile::Slices() const {
    return ReadFourNumbers(document->document_element().attribute("data-slice"));
}

std::shared_ptr<const Picture> SvgFile::WholePicture() const {
    return std::make_shared<SvgPicture>(MarkupOf(document->document_element()), size, Rect::Around({0, 0}, size));
}

std::shared_ptr<const Picture> SvgFile::PictureOf(const std::vector<std::string>& ids) const {
    std::set<std::string> wanted(ids.begin(), ids.end());
    pugi::xml_document selection;
    CopyElements(*document, selection, wanted, false);
    // Ids still in the set were not met in the document.
    if (!wanted.empty()) throw ContentError("there is no element \"" + *wanted.begin() + "\"");
    return std::make_shared<SvgPicture>(MarkupOf(selection), size, std::nullopt);
}
