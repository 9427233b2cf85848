#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/raster/Picture.h"

namespace pugi {
class xml_document;
}

// An SVG file, read but not drawn. Its pictures lie about its middle. Everything here may throw `ContentError`.
class SvgFile {
public:
    explicit SvgFile(const std::string& text);
    ~SvgFile();

    Vec2 Size() const { return size; }
    // Its "data-slice": left, top, right and bottom.
    std::array<float, 4> Slices() const;

    std::shared_ptr<const Picture> WholePicture() const;
    // The elements alone, in the file's order and with what they inherit; its bounds are what they cover.
    std::shared_ptr<const Picture> PictureOf(const std::vector<std::string>& ids) const;

private:
    std::unique_ptr<pugi::xml_document> document;
    Vec2 size{0};
};
