#pragma once

#include <string_view>

#include "engine/geometry/Polygons.h"

// The lines of SVG path data, one for each sub-path, with curves as many short pieces. A closed one ends where it
// began. Throws `ContentError`, which names the place, for anything that is not path data.
std::vector<Polyline> ParseSvgPath(std::string_view data);
// The same for data that must be one unbroken line.
Polyline ParseSvgLine(std::string_view data);
