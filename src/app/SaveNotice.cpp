#include "app/SaveNotice.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "sdk/ads/AdViews.h"
#include "services/ads/MrecDodger.h"

namespace {

// Between the message and whatever it keeps clear of, in reference units.
constexpr float Gap = 16;
// The least step down to a place that has come free, in reference units.
constexpr float StepDown = 120;

bool IsControl(const Component& component) {
    // A scrolled list takes drags all over itself; its items are the controls.
    const bool isScrolled = dynamic_cast<const WheelHandler*>(&component);
    return component.IsRunning() && !isScrolled &&
           (dynamic_cast<const PressHandler*>(&component) || dynamic_cast<const DragHandler*>(&component));
}

// Something that the message keeps clear of: an ad view, or a control, a label or a lifted hint of the screen in
// front.
struct Obstacle {
    Rect rect;
    // What must be in front at the middle of the rectangle, for any but an ad view.
    const Object* owner = nullptr;
    // Whether it is, found out only when it matters, as that costs a raycast.
    mutable std::optional<bool> isInFront;

    bool Meets(const Rect& box) const {
        if (rect.ClippedTo(box).IsEmpty()) return false;
        if (!owner) return true;
        if (!isInFront) {
            const std::vector<Object*> hits = Ui::Raycast(rect.Center());
            isInFront = hits.empty() || hits.front()->IsInside(*owner);
        }
        return *isInFront;
    }
};

// The one added, if any.
Obstacle* AddIfInColumn(std::vector<Obstacle>& obstacles, const Object& object, const Object& owner,
                        const Rect& column) {
    const Rect rect = Ui::VisibleRect(object);
    if (rect.IsEmpty() || rect.max.x <= column.min.x || rect.min.x >= column.max.x) return nullptr;
    return &obstacles.emplace_back(rect, &owner);
}

void AddLifted(std::vector<Obstacle>& obstacles, const Object& object, const Object& lifter, const Rect& column) {
    if (!object.IsActiveSelf()) return;
    if (object.Get<Graphic>()) AddIfInColumn(obstacles, object, lifter, column);
    for (const Object* child : object.Children()) AddLifted(obstacles, *child, lifter, column);
}

// The screen or popup that holds it: the nearest above it that can fade, or else the outermost.
const Object& Holder(const Object& object) {
    const Object* holder = &object;
    for (const Object* above = &object; above; above = above->Parent()) {
        holder = above;
        if (above->Get<CanvasGroup>()) break;
    }
    return *holder;
}

// In the column through which the message moves: the ad views that show, `ads`, and of the screen in front the
// controls, the labels and what an `MrecDodger` lifts over the MREC.
std::vector<Obstacle> Obstacles(const std::vector<Rect>& ads, const Rect& column, const Object& message) {
    std::vector<Obstacle> obstacles(ads.begin(), ads.end());
    // One walk, as there are many components.
    for (Component* component : World::FindAll<Component>()) {
        const Object& object = component->GetObject();
        if (IsControl(*component)) {
            Obstacle* control = AddIfInColumn(obstacles, object, object, column);
            // What shows of a control whose middle an ad covers can still be tapped.
            const auto isOver = [control](const Rect& ad) { return ad.Contains(control->rect.Center()); };
            if (control && std::ranges::any_of(ads, isOver)) control->isInFront = true;
        } else if (const auto* label = dynamic_cast<const Text*>(component)) {
            const bool isRead = label->IsRunning() && !label->GetText().empty() && !object.IsInside(message);
            if (isRead) AddIfInColumn(obstacles, object, Holder(object), column);
        } else if (dynamic_cast<const MrecDodger*>(component)) {
            AddLifted(obstacles, object, object, column);
        }
    }
    return obstacles;
}

Rect Raised(const Rect& rect, float pixels) { return {rect.min - Vec2(0, pixels), rect.max - Vec2(0, pixels)}; }

}  // namespace

void SaveNotice::Describe(Fields& fields) { fields.Required("message", message); }

void SaveNotice::OnCreate() { restY = message->AnchoredPosition().y; }

Routine SaveNotice::Watch() {
    for (;;) {
        co_await Until([] { return !Storage::IsSaving(); });
        message->SetActive(true);
        co_await Until(Storage::IsSaving);
        message->SetActive(false);
    }
}

void SaveNotice::OnFrame() {
    if (!message->IsActiveSelf()) return;
    message->SetAnchoredPosition({message->AnchoredPosition().x, restY});
    const Rect own = Ui::ScreenRect(*message);
    const float pixelsPerUnit = own.Height() / message->Size().y;
    lift = Lift(own, pixelsPerUnit) / pixelsPerUnit;
    message->SetAnchoredPosition({message->AnchoredPosition().x, restY + lift});
}

float SaveNotice::Lift(const Rect& own, float pixelsPerUnit) const {
    const std::vector<Rect> ads = AdViews::Shown();
    if (std::ranges::all_of(ads, [&own](const Rect& ad) { return ad.ClippedTo(own).IsEmpty(); })) return 0;

    const float gap = Gap * pixelsPerUnit;
    const std::vector<Obstacle> obstacles = Obstacles(ads, own.Grown(gap), *message);
    const auto isClear = [&](float pixels) {
        const Rect raised = Raised(own, pixels);
        // Half the gap, so that a neighbour just a gap away is not met by a rounding error.
        const Rect kept = raised.Grown(gap / 2);
        return raised.min.y >= Viewport::Area().min.y + gap &&
               std::ranges::none_of(obstacles, [&kept](const Obstacle& obstacle) { return obstacle.Meets(kept); });
    };
    // The message rests just above one of the obstacles, or it does not fit at all.
    std::vector<float> lifts;
    for (const Obstacle& obstacle : obstacles) {
        if (const float pixels = own.max.y - obstacle.rect.min.y + gap; pixels > 0) lifts.push_back(pixels);
    }
    std::ranges::sort(lifts);
    const auto lowest = std::ranges::find_if(lifts, isClear);
    if (lowest == lifts.end()) return 0;
    // A hint that bobs up and down would carry the message along.
    const float current = lift * pixelsPerUnit;
    if (current - *lowest < StepDown * pixelsPerUnit && isClear(current)) return current;
    return *lowest;
}
