#pragma once

#include <string>
#include <vector>

#include "drawing/paint/ColorContent.h"
#include "engine/geometry/Polygons.h"

// What the SVG file of a level or a painting picture says; content/README.md describes the form.
// Places and lengths are world units about the middle of the file, with y up.
struct PictureFile {
    struct Area {
        std::string id;
        // Without what later areas hide.
        Region visible;
        Color color;
        // It has no colours where the file gives none.
        ColorContent palette;
        std::vector<std::string> bonusIds;
    };

    struct Stroke {
        std::string id;
        Polyline points;
        Color color;
        float radius = 0;
        std::vector<std::string> detailIds;
    };

    // Throws `ContentError`, naming the file and the element, for a picture that could not be played or that passes
    // the edge of its sheet.
    static PictureFile Read(const std::string& path);

    std::string path, name;
    std::vector<Area> areas;
    std::vector<Stroke> strokes;
};
