#pragma once

#include "engine/core/Viewport.h"
#include "engine/ui/Ui.h"
#include "support/AppTest.h"

// Builds a canvas, and finds places on it.
class UiTest : public AppTest {
protected:
    // `children` is a JSON array without its brackets.
    Object& PlaceCanvas(const std::string& children) {
        Object& canvas = Place(R"({"template": "templates/ui/canvas.json", "children": [)" + children + "]}");
        RunFrames();
        return canvas;
    }
    // The screen position of a point in reference units about the middle.
    static Vec2 At(float x, float y) { return Viewport::LayoutToScreen() * Vec2(x, y); }
    static Vec2 Middle(std::string_view name) { return Ui::ScreenRect(FindObject(name)).Center(); }
};
