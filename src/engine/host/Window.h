#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

// A window with a current OpenGL ES 3 context. Throws, saying why, where the machine cannot give one.
class Window {
public:
    enum class Kind {
        OnDisplay,
        // Needs no display, and shows nothing.
        Offscreen,
    };

    // The connection to the display, for as long as one of these lives. Each window has its own.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        // Of a 9:16 window.
        Vec2 SizeThatFits() const;
    };

    // The least that a window on a display can be made, by a size asked for or by the player.
    static constexpr int SmallestWidth = 180, SmallestHeight = 320;

    Window(const std::string& title, Vec2 size, Kind kind);
    ~Window();

    Vec2 PixelSize() const;
    // From the units in which the system gives mouse positions.
    Vec2 ToPixels(Vec2 point) const;
    void SetVerticalSync(bool isOn);
    // Shows what has been drawn.
    void Present();

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<bool> hasVerticalSync;
};
