#pragma once

#include "framework/pool/PoolElement.h"

// Gives itself back a while after each time that it is enabled.
class AutoDespawn : public PoolElement {
public:
    void Describe(Fields& fields) override { fields.Optional("timeLife", timeLife); }

    // In seconds of real time.
    float timeLife = 0.2f;

private:
    void OnEnable() override { DespawnSelf(timeLife); }
};
