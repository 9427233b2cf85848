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
    // Compiles the shader that a hurried `Paint` takes, ahead of it: software GL takes long over it. Another thread may
    // `Prepare` meanwhile.
    void OpenPipeline();
    // The next `Paint` draws everything with one shader, for a first picture that comes sooner: software GL builds the
    // code for each kind of call when it is first drawn, unless its cache on disk has it, and on a first launch that
    // is most of the wait. Its pixels may be a shade or two from the usual, and the `Paint` after it draws them whole.
    void HurryNextPaint();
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
