/*
 * Picks the next skeleton at each enabling and starts its looping animation, wrapping round at the
 * end of the list.
 */
#include "services/ads/LoadingDancer.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/Fields.h"

void LoadingDancer::Describe(Fields& fields) {
    fields.Required("cast", cast);
    fields.Required("animation", animation);
}

void LoadingDancer::OnEnable() {
    // An empty list would make the modulo below divide by zero.
    if (cast.empty()) return;
    auto& skeleton = GetObject().Require<Skeleton>();
    // With three paths, turns 0, 1, 2 and 3 take entries 0, 1, 2 and 0.
    skeleton.SetData(Content::Load<SkeletonData>(cast[turn++ % cast.size()]));
    skeleton.SetAnimation(animation, true);
}
