#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class Session;

// A place on the screen, as a script names it: `Component`, `Component[i]` for the i-th active one, either followed
// by `.field` or by `@Name` for an object below it; `@Name` alone for any active object; or a pixel position.
class Target {
public:
    explicit Target(const std::string& text);
    explicit Target(Vec2 pixel) : pixel(pixel) {}

    // Null while there is none.
    Object* Find() const;
    // Whether it is there now, and a tap would reach it.
    bool IsReachable() const;
    // Runs the game until it is there, and answers with its middle.
    Vec2 AwaitPlace(Session& session) const;
    // Runs the game until it stands still where a tap would reach it, doing `eachFrame` first in every frame.
    Vec2 AwaitReachable(Session& session, const std::function<void()>& eachFrame = nullptr) const;

private:
    std::string text, type, field, objectName;
    std::size_t index = 0;
    std::optional<Vec2> pixel;
};

// The middle of a piece of UI, or the origin of a scene object, in screen pixels.
Vec2 ScreenPlace(const Object& object);
// Whether a tap on its middle would reach it, and it would answer.
bool IsReachable(const Object& object);
// Waits for nothing, and answers false when none of these targets is.
bool TapFirstReachable(Session& session, std::span<const char* const> targets);
// The buttons, and whatever else takes a press or can be dragged, that are reachable now.
std::vector<Object*> LiveControls();
// A target that names the object.
std::string TargetName(const Object& object);
// What the visible labels read, in tree order.
std::vector<std::string> VisibleTexts();
