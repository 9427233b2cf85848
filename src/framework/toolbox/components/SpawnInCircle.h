#pragma once

#include <vector>

#include "engine/core/Component.h"

// Spreads objects evenly on a circle about the world's y axis. Each keeps its height.
class SpawnInCircle : public Component {
public:
    void Describe(Fields& fields) override;
    void Spawn();

    float radius = 0;
    std::vector<Ref<Object>> tfList;
};
