#pragma once

#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"

// For a component of a pooled object that wants to hear when it is handed out and taken back.
class Spawnable {
public:
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;

protected:
    ~Spawnable() = default;
};

// Hands out copies of templates, and reuses those that were given back. A copy may also simply be destroyed.
class SpawnPool : public Component {
public:
    // An active copy in the template's local placement, under `parent` or else under the pool.
    Object& Spawn(const Template& source, Object* parent = nullptr);
    // The same at a place in the world.
    Object& Spawn(const Template& source, Vec3 position, Quat rotation, Object* parent = nullptr);
    // Whether this pool handed it out and has not taken it back.
    bool IsSpawned(const Object& copy) const;
    // Deactivates a copy that `IsSpawned`, and keeps it for reuse.
    void Despawn(Object& copy);
    void DespawnAll();

private:
    struct Loan {
        Ref<Object> copy;
        Ref<Object> original;
    };

    Object& TakeInactive(const Template& source, Object* parent);
    Object& HandOut(Object& copy);

    // A destroyed object's address may come back as another's, so the references decide, not the keys.
    std::unordered_map<const Object*, Loan> spawned;
    std::unordered_map<const Object*, std::vector<Loan>> spareByOriginal;
    std::size_t sweepAtSize = 0;
};
