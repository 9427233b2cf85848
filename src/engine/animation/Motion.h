#pragma once

#include "engine/animation/Track.h"

class Fields;

// How far something is from its resting placement.
struct Displacement {
    Vec2 move{0}, scale{1};
    float degrees = 0;

    Displacement BlendedTo(const Displacement& other, float t) const {
        return {Lerp(move, other.move, t), Lerp(scale, other.scale, t), Lerp(degrees, other.degrees, t)};
    }
};

// The tracks "move", "scale" and "rotate" of a bone or an object.
struct Motion {
    void Describe(Fields& fields);
    Displacement At(float time) const;

    Track<Vec2> move, scale;
    Track<float> rotate;
};
