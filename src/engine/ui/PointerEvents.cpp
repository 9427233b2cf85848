/*
 * Turns the pointer's state in each frame into hover, press, drag, drop and wheel events. `Aim`
 * finds the object hit, `Nearest` climbs from it to one with a handler of the right kind, and
 * `Send` calls the handlers of that kind there. The dispatcher remembers what is hovered, pressed
 * and grabbed, so that later events reach the objects that the press chose, wherever the pointer
 * is by then.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/AppSlot.h"
#include "engine/core/Component.h"
#include "engine/core/Pointer.h"
#include "engine/core/Viewport.h"
#include "engine/ui/Ui.h"

namespace {

// In reference units. Wide enough that the wobble of a small finger is still a tap.
constexpr float DragThreshold = 24;

template <class Handler>
Handler* AsHandler(Component& component) {
    // The handler types are not components themselves, so this casts across to a sibling base and
    // gives null if the component lacks it.
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler && component.IsRunning() && handler->WantsPointer() ? handler : nullptr;
}

template <class Handler>
Object* Nearest(const Ref<Object>& hit) {
    for (Object* object = hit.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& target, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!target) return;
    // A handler may add and remove components.
    std::vector<Ref<Component>> components;
    for (const auto& component : target->Components()) components.emplace_back(*component);
    for (const Ref<Component>& component : components) {
        // Checked again just before each call, as an earlier handler may have destroyed or stopped
        // this component.
        Handler* handler = component ? AsHandler<Handler>(*component) : nullptr;
        if (handler) Guarded(component.Get(), [&] { (handler->*method)(argument); });
    }
}

// Turns the pointer's state into events. A pointer at rest costs no raycast.
class Dispatcher {
public:
    void Update() {
        // Taken before the position is overwritten. A new press counts as no movement, so a finger
        // landing elsewhere does not drag from the last touch.
        event.delta = Pointer::WentDown() ? Vec2(0) : Pointer::Position() - event.position;
        event.position = Pointer::Position();
        // This order lets a press and a release within one frame still make a full click.
        if (Pointer::WentDown()) Press();
        if (event.delta != Vec2(0)) Move();
        if (Pointer::WentUp()) Release();
        if (Pointer::Wheel() != 0) TurnWheel();
    }

private:
    void Aim() {
        const std::vector<Object*> hits = Ui::Raycast(event.position);
        event.hit = hits.empty() ? nullptr : hits.front();
    }

    void Hover(const Ref<Object>& object) {
        if (hovered == object) return;
        // `hovered` is changed before the exit is sent, and the old object hears of it before the
        // new one. Either may be null, which `Send` skips.
        Send(std::exchange(hovered, object), &HoverHandler::OnPointerExit, event);
        Send(hovered, &HoverHandler::OnPointerEnter, event);
    }

    void Press() {
        event.pressPosition = event.position;
        Aim();
        Hover(Nearest<HoverHandler>(event.hit));
        // These may be two objects, such as a button and a draggable ancestor. Both are told now,
        // and `BeginDrag` settles who keeps the pointer.
        pressed = Nearest<PressHandler>(event.hit);
        grabbed = Nearest<DragHandler>(event.hit);
        Send(pressed, &PressHandler::OnPointerDown, event);
        Send(grabbed, &DragHandler::OnGrab, event);
    }

    void Move() {
        Aim();
        if (grabbed && !isDragging && IsBeyondThreshold()) BeginDrag();
        if (isDragging) {
            Send(grabbed, &DragHandler::OnDrag, event);
            // What is dragged may have caught up with the pointer.
            Aim();
        }
        Hover(Nearest<HoverHandler>(event.hit));
    }

    bool IsBeyondThreshold() const {
        // The scale turns reference units into pixels: at a scale of 2 the pointer must move 48.
        return glm::distance(event.position, event.pressPosition) >= DragThreshold * Viewport::Scale();
    }

    void BeginDrag() {
        isDragging = true;
        // Clearing `pressed` is what prevents a later click. An object that is both pressed and
        // grabbed keeps its press, so it can still be clicked if released over itself.
        if (pressed != grabbed) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(grabbed, &DragHandler::OnBeginDrag, event);
    }

    void Release() {
        Aim();
        // Decided before any handler runs, since `OnPointerUp` may change what lies under the
        // pointer. If both are null this is true, but `Send` then does nothing.
        const bool isClick = pressed == Nearest<PressHandler>(event.hit);
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (isClick) Send(pressed, &PressHandler::OnPointerClick, event);
        if (std::exchange(isDragging, false)) {
            Send(Nearest<DropHandler>(event.hit), &DropHandler::OnDrop, event);
            Send(grabbed, &DragHandler::OnEndDrag, event);
        }
        pressed = grabbed = nullptr;
        Hover(nullptr);
    }

    void TurnWheel() {
        Aim();
        Send(Nearest<WheelHandler>(event.hit), &WheelHandler::OnWheel, Pointer::Wheel());
    }

    PointerEvent event;
    Ref<Object> hovered, pressed, grabbed;
    bool isDragging = false;
};

}  // namespace

// The same dispatcher has to serve every frame, because movement and drags are measured against
// what it stored before.
void Ui::DispatchPointerEvents() { AppSlot<Dispatcher>().Update(); }
