/*
 * Applies a clip's tracks to objects as offsets from a resting value, and checks and times the
 * clip itself. Show samples the tracks and writes the result, while PutBack writes the rest again.
 * Both go through Displace and Fade, which remember what they last wrote in order to notice a
 * value set from elsewhere.
 */
#include "engine/animation/Clip.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace {

float& AlphaOf(const Object& object) {
    if (CanvasGroup* group = object.Get<CanvasGroup>()) return group->alpha;
    return object.Require<Renderer>().color.a;
}

}  // namespace

void ObjectTracks::Describe(Fields& fields) {
    fields.Required("object", object);
    motion.Describe(fields);
    fields.Optional("alpha", alpha);
    fields.Optional("active", active);
}

void ObjectTracks::AfterLoad() const {
    // The result is dropped: the lookup is made at load so that an object without a fitting
    // component shows up before the clip plays.
    if (object && !alpha.IsEmpty()) AlphaOf(*object);
}

void ObjectTracks::Show(float time) {
    if (!object) return;
    Displace(motion.At(time));
    if (!alpha.IsEmpty()) Fade(Clamp01(alpha.At(time, 1)));
    // This comes last because switching an object can run code that stops the clip, and nothing
    // here then writes over what PutBack restored.
    if (!active.IsEmpty()) object->SetActive(active.LastKeyed(time) != 0);
}

void ObjectTracks::PutBack() {
    if (!object) return;
    Displace({});
    if (!alpha.IsEmpty()) Fade(std::nullopt);
}

void ObjectTracks::Displace(const Displacement& displacement) {
    if (!motion.move.IsEmpty()) {
        // With a rest of 100 and a move of 40, 140 is shown. If the object still stands at 140
        // next time, the rest stays 100; if it was set to 200, that is the new rest.
        position.shown = position.Rest(object->AnchoredPosition()) + displacement.move;
        object->SetAnchoredPosition(*position.shown);
    }
    if (!motion.scale.IsEmpty()) {
        scale.shown = scale.Rest(object->LocalScale()) * Vec3(displacement.scale, 1);
        object->SetLocalScale(*scale.shown);
    }
    if (!motion.rotate.IsEmpty()) {
        object->SetLocalRotation(rotation.Rest(object->LocalRotation()) * FromEuler({0, 0, displacement.degrees}));
        // Read back from the object, since Rest will compare it with what the object reports.
        rotation.shown = object->LocalRotation();
    }
}

void ObjectTracks::Fade(std::optional<float> value) {
    float& current = AlphaOf(*object);
    // Rest is evaluated even when a value is given, and that is how the opacity to return to gets
    // recorded.
    current = value.value_or(opacity.Rest(current));
    opacity.shown = current;
}

void ClipEvent::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("actions", actions);
}

void Clip::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("posesPerSecond", posesPerSecond);
    fields.Optional("tracks", tracks);
    fields.Optional("events", events);
}

void Clip::AfterLoad() {
    if (duration <= 0) throw ContentError("a clip's duration must be above 0");
    if (posesPerSecond < 0) throw ContentError("a clip's poses per second must not be below 0");
    // Events at the same time keep their order from the content. ClipPlayer steps through them by
    // index, so they must be sorted.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (!events.empty() && events.back().time > duration) throw ContentError("an event comes after the clip's end");
}

float Clip::PoseTime(double time, float speed) const {
    if (posesPerSecond == 0 || speed <= 0 || time >= duration) return static_cast<float>(time);
    // At 10 poses per second and speed 2, a step is 0.2 clip seconds, so time 0.5 shows the pose
    // of 0.4.
    const double step = speed / posesPerSecond;
    return static_cast<float>(std::floor(time / step + Time::Tolerance) * step);
}
