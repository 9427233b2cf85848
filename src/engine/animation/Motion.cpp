/*
 * Samples the three tracks at one time, handing each its neutral value: no move, scale 1 or no
 * turn.
 */
#include "engine/animation/Motion.h"

#include "engine/assets/Fields.h"

void Motion::Describe(Fields& fields) {
    fields.Optional("move", move);
    fields.Optional("scale", scale);
    fields.Optional("rotate", rotate);
}

Displacement Motion::At(float time) const {
    const Displacement rest;
    return {move.At(time, rest.move), scale.At(time, rest.scale), rotate.At(time, rest.degrees)};
}
