/*
 * Both forms of `Spawn` take an inactive copy, place it, and only then activate it and tell its
 * `Spawnable` listeners. A copy's `Loan` is in `spawned` while the copy is out, and moves to
 * `spareByOriginal` when `Despawn` has switched it off.
 */
#include "engine/assets/SpawnPool.h"

#include "engine/core/World.h"

Object& SpawnPool::Spawn(const Template& source, Object* parent) { return HandOut(TakeInactive(source, parent)); }

Object& SpawnPool::Spawn(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    Object& copy = TakeInactive(source, parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return HandOut(copy);
}

Object& SpawnPool::TakeInactive(const Template& source, Object* parent) {
    Object& original = source.Root();
    if (!parent) parent = &GetObject();

    Object* copy = nullptr;
    // The `pop_back` also runs after the round that finds a copy, so the one taken leaves the list
    // along with the dead ones passed over. A spare whose original is gone belonged to an earlier
    // object at this address.
    for (auto& spare = spareByOriginal[&original]; !copy && !spare.empty(); spare.pop_back()) {
        if (spare.back().original) copy = spare.back().copy.Get();
    }
    if (copy) {
        // Only the parent and the placement are set again here; this code does not reset the
        // fields that the last use changed.
        copy->SetParent(parent, Keep::Local);
        copy->CopyPlacement(original);
    } else {
        // Switched off in `prepare`, before its first hook, so that a fresh copy starts as
        // inactive as a spare one.
        copy = &Instantiate(source, parent, [](Object& fresh) { fresh.SetActive(false); });
    }

    // Entries of destroyed copies are swept out only when the map has about doubled: if 10 survive
    // a sweep, the next comes at 21 entries.
    if (spawned.size() >= sweepAtSize) {
        std::erase_if(spawned, [](const auto& entry) { return !entry.second.copy; });
        sweepAtSize = 2 * spawned.size() + 1;
    }
    // Assigning, not inserting, overwrites a stale entry left under a reused address.
    spawned[copy] = {copy, original};
    return *copy;
}

Object& SpawnPool::HandOut(Object& copy) {
    copy.SetActive(true);
    for (Spawnable* listener : copy.GetAllInChildren<Spawnable>()) Guarded(&copy, [=] { listener->OnSpawned(); });
    return copy;
}

bool SpawnPool::IsSpawned(const Object& copy) const {
    const auto found = spawned.find(&copy);
    return found != spawned.end() && found->second.copy;
}

void SpawnPool::Despawn(Object& copy) {
    if (!IsSpawned(copy)) return;
    // The loan leaves the map before the listeners run, so a listener that despawns the same copy
    // again has no effect.
    const Loan loan = spawned.extract(&copy).mapped();
    for (Spawnable* listener : copy.GetAllInChildren<Spawnable>()) Guarded(&copy, [=] { listener->OnDespawned(); });
    copy.SetActive(false);
    if (loan.original) spareByOriginal[loan.original.Get()].push_back(loan);
}

void SpawnPool::DespawnAll() {
    // In tree order, which unlike the map's is the same in every run.
    std::vector<Object*> copies;
    for (Object* root : World::Roots()) {
        root->ForEach([&](Object& object) {
            if (IsSpawned(object)) copies.push_back(&object);
        });
    }
    // Copies are collected before any is taken back, because listeners may change the tree that is
    // being walked.
    for (Object* copy : copies) Despawn(*copy);
}
