#pragma once

#include "engine/assets/SpawnPool.h"

// The base of a pooled object: it knows its pool, and can give itself back.
class PoolElement : public Component, public Spawnable {
public:
    void OnSpawned() override {}
    void OnDespawned() override {}

    // All but the scale are in the world's space.
    virtual void SetPosition(Vec3 position);
    virtual void SetRotation(Quat rotation);
    virtual void SetScale(Vec3 scale);
    virtual void SetEulerAngles(Vec3 degrees);

    void AssignSelf(SpawnPool& spawner) { pool = spawner; }
    // Without a pool, it destroys its object.
    void DespawnSelf();
    // After seconds of real time, even if it was given back and spawned again meanwhile.
    void DespawnSelf(float delay);

    // The pool that spawned it last.
    Ref<SpawnPool> pool;
};
