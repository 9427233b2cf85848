#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/assets/ActionList.h"

// What a clip does to one "object" ("." is the player's own). "move" is added to its resting position, "scale"
// multiplies its resting scale, and "rotate" turns it further, anticlockwise. "alpha" is that of its canvas group, or
// else of its renderer. "active" has keys of 0 and 1.
class ObjectTracks {
public:
    void Describe(Fields& fields);
    void AfterLoad() const;

    void Show(float time);
    void PutBack();

private:
    // A property that the clip has taken over. A value that something else gives it becomes its new rest.
    template <class T>
    struct Borrowed {
        const T& Rest(const T& current) { return shown == current ? rest : rest = current; }

        T rest{};
        std::optional<T> shown;
    };

    void Displace(const Displacement& displacement);
    // Without a value, to its rest.
    void Fade(std::optional<float> value);

    Ref<Object> object;
    Motion motion;
    Track<float> alpha, active;

    Borrowed<Vec2> position;
    Borrowed<Vec3> scale;
    Borrowed<Quat> rotation;
    Borrowed<float> opacity;
};

struct ClipEvent {
    void Describe(Fields& fields);

    float time = 0;
    ActionList actions;
};

// A named stretch of keyed tracks and events, for a `ClipPlayer`.
struct Clip {
    void Describe(Fields& fields);
    void AfterLoad();
    // The time of the pose to show when the clip plays at this speed: a clip with `posesPerSecond` holds each pose for
    // a second's part of so many.
    float PoseTime(double time, float speed) const;

    std::string name;
    float duration = 0;
    bool loop = false;
    // 0 for a new pose in every frame. A slow move over a large area costs less to draw in fewer steps.
    float posesPerSecond = 0;
    std::vector<ObjectTracks> tracks;
    // By time.
    std::vector<ClipEvent> events;
};
