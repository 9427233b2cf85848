/*
 * Connects to a display through SDL, opens a window there and gives it an OpenGL ES 3 context,
 * turning each failure into an exception that says why. Video picks the driver and holds the
 * connection, which has to exist before the window does. Later calls convert sizes and positions
 * to pixels and show the drawn frame.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Viewport.h"

namespace {

constexpr float DisplayShare = 0.9f;

[[noreturn]] void ThrowSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// An empty variable counts as unset.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Left to choose, SDL tries one driver after another, and a failing one may write to the terminal on its own.
// Answers the X display that it chose, if any.
const char* ChooseDisplayDriver() {
    const char *x11 = Variable("DISPLAY"), *wayland = Variable("WAYLAND_DISPLAY");
    // The Wayland library looks for a display by a bare name only in XDG_RUNTIME_DIR.
    if (wayland && *wayland != '/' && !Variable("XDG_RUNTIME_DIR")) wayland = nullptr;
    if (!x11 && !wayland)
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    // With Wayland in reach the choice of driver stays with SDL; X11 is fixed only when it is the
    // sole candidate.
    if (wayland) return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return x11;
}

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                         RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowSdlError("cannot open an OpenGL ES 3 window");
    return window;
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override outranks a driver named in the environment, which an ordinary hint would
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // A shell starts a background job with this signal ignored, and SDL would then not make it the quit.
        std::signal(SIGINT, SIG_DFL);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A driver already named by a hint or the environment is respected, and the search for a
    // display is skipped.
    const char* x11 = kind == Kind::OnDisplay && !SDL_GetHint(SDL_HINT_VIDEODRIVER) ? ChooseDisplayDriver() : nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (x11) throw std::runtime_error(fmt::format("there is no display: DISPLAY={} leads to none", x11));
        ThrowSdlError("there is no display");
    }

    // Left to itself, SDL answers a missing display with a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted only when it was asked for by name.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when a constructor throws, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

// SDL counts the openings, so the connection ends with the last Video.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Vec2 Window::Video::SizeThatFits() const {
    const Vec2 wanted = Viewport::ReferenceSize / 2.0f;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return wanted;
    // Shrinks to the display's height but never grows. If 540 by 960 is wanted and 800 is usable,
    // the factor is 0.9 * 800 / 960 = 0.75, which gives 405 by 720.
    return glm::round(wanted * std::min(1.0f, DisplayShare * static_cast<float>(display.h) / wanted.y));
}

// The members are made in the order video, window, context and destroyed in reverse, so the
// context goes before its window and the window before the connection.
Window::Window(const std::string& title, Vec2 size, Kind kind)
    : video(kind),
      window(OpenWindow(title, size), &SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), &SDL_GL_DeleteContext) {
    if (!context) ThrowSdlError("OpenGL ES 3 is not available");
    if (kind == Kind::OnDisplay) SDL_SetWindowMinimumSize(window.get(), SmallestWidth, SmallestHeight);
}

Window::~Window() = default;

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {width, height};
}

// On a dense display a window of 400 by 300 units may have 800 by 600 pixels; the point (100, 50)
// then becomes (200, 100).
Vec2 Window::ToPixels(Vec2 point) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return point * PixelSize() / Vec2(width, height);
}

void Window::SetVerticalSync(bool isOn) {
    // The optional starts empty, so the first call always reaches SDL; later ones do only on a
    // change.
    if (std::exchange(hasVerticalSync, isOn) != isOn) SDL_GL_SetSwapInterval(isOn ? 1 : 0);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }
