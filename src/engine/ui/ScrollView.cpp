/*
 * Keeps a scroll offset and a velocity, and turns them into the content's position. Pointer and
 * wheel handlers change only these numbers; `PlaceContent` moves the content, and the UI's layout
 * step calls it after the layouts have run. During a drag the offset follows the pointer while
 * `OnFrame` measures its speed. After release `Coast` carries that speed on, slows it, and draws
 * any overshoot back to the end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRegistry.h"

namespace {

// Lengths are reference units, and rates are per second.
constexpr float WheelStep = 180;
constexpr float MaxStretch = 260;
constexpr float MaxSpeed = 7000, RestSpeed = 8, RestDistance = 0.5f;
constexpr float FrictionRate = 2.5f, BrakeRate = 28, ReturnRate = 12, SpeedFollowRate = 25;

// How much of something is left after it has faded at that rate for that long.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// How far the content gives to a pull beyond its end, and back from that to the pull.
float Stretched(float pull) { return pull * MaxStretch / (std::abs(pull) + 2 * MaxStretch); }
// The inverse of `Stretched`: with a limit of 260, a pull of 520 gives a stretch of 130, and 130
// gives 520 again. The lower bound of 1 avoids a division by zero at full stretch.
float PullFor(float stretch) { return 2 * stretch * MaxStretch / std::max(MaxStretch - std::abs(stretch), 1.0f); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("viewport", viewport);
    fields.Optional("horizontal", horizontal);
}

float ScrollView::NormalizedPosition() const {
    const float travelled = Range() > 0 ? offset / Range() : 0;
    // The offset grows downwards in a vertical view, so it is flipped. Content that fits reports 1
    // there and 0 in a horizontal view.
    return horizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    const float travelled = Clamp01(horizontal ? position : 1 - position);
    // A NaN becomes the start, as it would otherwise stay in `offset`.
    offset = std::isnan(travelled) ? 0 : travelled * Range();
    velocity = 0;
    PlaceContent();
}

void ScrollView::PlaceContent() {
    if (!content || !viewport) return;
    if (Range() == 0) offset = velocity = 0;
    const Rect window = viewport->LocalRect(), own = content->LocalRect();
    Vec3 position = content->LocalPosition();
    if (horizontal) {
        // Brings the left edges together, then shifts the content left by the offset; the vertical
        // case does so with the top edges, moving up.
        position.x = window.min.x - own.min.x - offset;
    } else {
        position.y = window.max.y - own.max.y + offset;
    }
    content->SetLocalPosition(position);
}

void ScrollView::OnGrab(const PointerEvent&) { velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragged = true;
    lastFrameOffset = offset;
    const float stretch = Overshoot(offset);
    // Chosen so that `OnDrag` at the pointer's previous position would return the present offset,
    // so nothing jumps when a drag catches stretched content. With a range of 1000 and an offset
    // of 1130, the stretch of 130 is replaced by its pull of 520, and the drag starts from 1520.
    dragBase = offset - stretch + PullFor(stretch) - Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragged) return;
    const float wanted = dragBase + Along(event.position), pull = Overshoot(wanted);
    offset = wanted - pull + Stretched(pull);
}

void ScrollView::OnEndDrag(const PointerEvent&) { isDragged = false; }

void ScrollView::OnWheel(float notches) {
    if (isDragged) return;
    offset = std::clamp(offset - notches * WheelStep, 0.0f, Range());
    velocity = 0;
}

void ScrollView::OnCreate() {
    if (!viewport && content) viewport = content->Parent();
    if (viewport && !viewport->Get<RectClip>()) viewport->Add<RectClip>();
}

void ScrollView::OnEnable() { UiRegistry::Current().scrollViews.push_back(this); }

void ScrollView::OnFrame() {
    const float seconds = std::min(Time::Delta(Clock::Real), static_cast<float>(Time::MaxDelta));
    if (seconds <= 0) return;
    if (!isDragged) return Coast(seconds);
    const float speed = (offset - std::exchange(lastFrameOffset, offset)) / seconds;
    // Blends the measured speed with the earlier one by elapsed time, so the smoothing does not
    // depend on the frame rate: after 0.04 seconds about 37% of the old speed remains.
    velocity = Lerp(std::clamp(speed, -MaxSpeed, MaxSpeed), velocity, Decay(SpeedFollowRate, seconds));
}

void ScrollView::OnDisable() {
    std::erase(UiRegistry::Current().scrollViews, this);
    // Later drag events are then ignored until a new drag begins.
    isDragged = false;
    velocity = 0;
}

void ScrollView::Coast(float seconds) {
    offset += velocity * seconds;
    const float overshoot = Overshoot(offset);
    velocity *= Decay(overshoot == 0 ? FrictionRate : BrakeRate, seconds);
    if (std::abs(velocity) < RestSpeed) velocity = 0;

    const float left = std::clamp(overshoot * Decay(ReturnRate, seconds), -MaxStretch, MaxStretch);
    // The part within the range is kept whole and only the overshoot shrinks; a remainder under
    // `RestDistance` snaps to the end.
    offset = std::clamp(offset, 0.0f, Range()) + (std::abs(left) < RestDistance ? 0 : left);
}

float ScrollView::Range() const {
    if (!content || !viewport) return 0;
    const Vec2 excess = content->Size() - viewport->Size();
    return std::max(horizontal ? excess.x : excess.y, 0.0f);
}

float ScrollView::Overshoot(float someOffset) const { return someOffset - std::clamp(someOffset, 0.0f, Range()); }

float ScrollView::Along(Vec2 position) const {
    const Vec2 local = Ui::ScreenToLocal(*viewport, position);
    return horizontal ? -local.x : local.y;
}
