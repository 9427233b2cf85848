#pragma once

#include <string>

class PaintContent;

// How much of an area a child saw painted when it could first be confirmed.
struct PaintedArea {
    std::string level, area;
    // From 0 to 1.
    double share = 0;
};

// The share of the area's pixels on the screen that carry paint now: settled, or still swelling under the pen.
double PaintedShare(PaintContent& area);
