#include "app/SaveNotice.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Ui.h"
#include "sdk/ads/AdViews.h"
#include "services/ads/MrecDodger.h"

namespace {

// Between the message and whatever it keeps clear of, in reference units.
constexpr float Gap = 16;

bool IsControl(const Component& component) {
    // A scrolled list takes drags all over itself; its items are the controls.
    const bool isScrolled = dynamic_cast<const WheelHandler*>(&component);
    return component.IsRunning() && !isScrolled &&
           (dynamic_cast<const PressHandler*>(&component) || dynamic_cast<const DragHandler*>(&component));
}

// Nothing of another screen or popup lies over the middle of it.
bool IsInFront(const Rect& rect, const Object& owner) {
    const std::vector<Object*> hits = Ui::Raycast(rect.Center());
    return hits.empty() || hits.front()->IsInside(owner);
}

// The ad views, the controls that show, and what the screens lift over the MREC: the hints are read there too.
std::vector<Rect> Obstacles() {
    std::vector<Rect> rects = AdViews::Shown();
    for (Component* component : World::FindAll<Component>()) {
        const Object& object = component->GetObject();
        const MrecDodger* lifter =
            dynamic_cast<const Graphic*>(component) ? object.GetInParents<MrecDodger>() : nullptr;
        if (!lifter && !IsControl(*component)) continue;
        const Rect rect = Ui::VisibleRect(object);
        if (!rect.IsEmpty() && IsInFront(rect, lifter ? lifter->GetObject() : object)) rects.push_back(rect);
    }
    return rects;
}

Rect Raised(const Rect& rect, float pixels) { return {rect.min - Vec2(0, pixels), rect.max - Vec2(0, pixels)}; }

bool Meets(const Rect& a, const Rect& b) { return !a.ClippedTo(b).IsEmpty(); }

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
    const float lift = Lift(own, pixelsPerUnit);
    message->SetAnchoredPosition({message->AnchoredPosition().x, restY + lift / pixelsPerUnit});
}

float SaveNotice::Lift(const Rect& own, float pixelsPerUnit) const {
    const std::vector<Rect> ads = AdViews::Shown();
    if (std::ranges::none_of(ads, [&own](const Rect& ad) { return Meets(ad, own); })) return 0;

    // The message rests just above one of the obstacles, or it does not fit at all.
    const float gap = Gap * pixelsPerUnit;
    const std::vector<Rect> obstacles = Obstacles();
    std::vector<float> lifts;
    for (const Rect& obstacle : obstacles) {
        if (const float lift = own.max.y - obstacle.min.y + gap; lift > 0) lifts.push_back(lift);
    }
    std::ranges::sort(lifts);
    for (const float lift : lifts) {
        const Rect raised = Raised(own, lift);
        if (raised.min.y < Viewport::Area().min.y + gap) break;
        // Half the gap, so that a neighbour just a gap away is not met by a rounding error.
        const Rect kept = raised.Grown(gap / 2);
        if (std::ranges::none_of(obstacles, [&kept](const Rect& obstacle) { return Meets(obstacle, kept); })) {
            return lift;
        }
    }
    return 0;
}
