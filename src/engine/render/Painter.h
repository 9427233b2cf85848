#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

// Puts draw lists on the screen with OpenGL ES 3. The context must be current from its first `Paint` on.
class Painter {
public:
    Painter();
    ~Painter();

    // An empty list to fill for the next `Paint`.
    DrawList& BeginList();
    // Does the slow part of painting the list ahead of time. It needs no GL, so any thread may do it.
    void Prepare();
    // Compiles the shaders ahead of the first `Paint`, which software GL takes long over. Another thread may `Prepare`
    // meanwhile.
    void OpenPipeline();
    // Draws what has changed since the last time. Answers false, and draws nothing, when the list is the same.
    bool Paint();
    // The window has lost its picture: the next `Paint` fills it whatever its list.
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
