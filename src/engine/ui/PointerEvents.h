#pragma once

#include <vector>

#include "engine/core/Object.h"

class Canvas;
class DrawList;

// Positions are screen pixels.
struct PointerEvent {
    Vec2 position{0};
    // Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    // The frontmost object under the pointer.
    Ref<Object> hit;
};

// A component takes part in pointer events by deriving from some of these. An event goes to the nearest object, from
// the one hit upwards, that has a running handler of its kind.

struct HoverHandler {
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag of another object takes the press over; no click follows then.
    virtual void OnPointerUp(const PointerEvent&) {}
    // A press and a release on the same object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    // In every frame of a drag in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct DropHandler {
    virtual ~DropHandler() = default;
    // A drag was released over it. This comes before `OnEndDrag`.
    virtual void OnDrop(const PointerEvent&) = 0;
};

struct WheelHandler {
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

namespace Ui {

// The objects whose graphics lie under a screen position, front first; with a canvas, only those inside it.
std::vector<Object*> Raycast(Vec2 position, const Canvas* within = nullptr);
bool IsPointerOverUi();
// A screen position in the own space of an object under a canvas.
Vec2 ScreenToLocal(const Object& object, Vec2 position);
// The box around the rectangle of an object under a canvas.
Rect ScreenRect(const Object& object);
// Active, in enabled canvases, not faded out, and partly on the screen and inside its clips.
bool IsVisible(const Object& object);

// The steps of the application. Game code may also ask for the layout when it needs it at once.

void DispatchPointerEvents();
void UpdateLayout();
enum class Depth { BehindScene, OverScene };
void Draw(DrawList& list, Depth depth);

}  // namespace Ui
