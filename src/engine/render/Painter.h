#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

// Puts draw lists on the screen with OpenGL ES 3. The context must be current for as long as it lives.
class Painter {
public:
    Painter();
    ~Painter();

    // An empty list to fill for the next `Paint`.
    DrawList& BeginList();
    // Answers false, and draws nothing, when the list equals the one painted last.
    bool Paint();
    // The window has lost its picture: the next `Paint` draws whatever its list.
    void Invalidate();
    // Of the last `Paint` that drew.
    int DrawCalls() const;
    void WaitUntilDrawn();
    // Writes what was just painted as a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
