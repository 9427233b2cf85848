#pragma once

#include <vector>

#include "engine/core/Component.h"

class PolygonCollider;

// Watches the `PolygonCollider` of its object, at every fixed step, for others that come to overlap it.
class Trigger : public Component {
public:
    CallbackList<PolygonCollider&> onEnter;

private:
    void OnFixedStep() override;
    void OnDisable() override { inside.clear(); }

    std::vector<Ref<PolygonCollider>> inside;
};
