/*
 * Spawns objects from two pools, by template or by pool type, and takes them back. A type is first
 * turned into its template, then each spawn passes through one helper that tells the object's
 * `PoolElement` which pool it came from. Returning works on `poolDestroy` alone.
 */
#include "framework/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "framework/pool/PoolAsset.h"

namespace {

template <class... Placement>
Ref<Object> SpawnFrom(SpawnPool& pool, const Template& source, Placement... placement) {
    if (source) return PoolManager::AssignPool(pool.Spawn(source, placement...), pool);
    Log::Error("[error]Cant spawn, Missing prefab");
    return nullptr;
}

}  // namespace

void PoolManager::Describe(Fields& fields) {
    fields.Optional("poolAsset", poolAsset);
    fields.Required("poolDestroy", poolDestroy);
    fields.Optional("poolDontDestroy", poolDontDestroy);
}

void PoolManager::Initiate() { GetObject().KeepAcrossScenes(); }

Ref<Object> PoolManager::SpawnObject(const Template& source) { return SpawnFrom(*poolDestroy, source); }

Ref<Object> PoolManager::SpawnObject(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    return SpawnFrom(*poolDestroy, source, position, rotation, parent);
}

// Needs `poolDontDestroy` to be set, though its field is optional. `DespawnObject` only
// deactivates what is spawned here, unless `poolDestroy` spawned it too.
Ref<Object> PoolManager::SpawnDontDestroy(const Template& source) { return SpawnFrom(*poolDontDestroy, source); }

Template PoolManager::RequireTemplate(PoolType poolType) const {
    Template source = poolAsset->GetPoolElement(poolType);
    // Throwing here lets the calls by type use the spawned object without testing it for a missing
    // template.
    if (!source) throw std::invalid_argument(fmt::format("cannot spawn a {}", EnumName(poolType)));
    return source;
}

Ref<Object> PoolManager::SpawnObject(PoolType poolType) { return SpawnObject(RequireTemplate(poolType)); }

Ref<Object> PoolManager::SpawnObject(PoolType poolType, Vec3 position, Quat rotation, Object* parent) {
    return SpawnObject(RequireTemplate(poolType), position, rotation, parent);
}

// The result is empty when the template's object has no `PoolElement`, although the object was
// spawned.
Ref<PoolElement> PoolManager::SpawnPoolElement(PoolType poolType) { return SpawnObject(poolType)->Get<PoolElement>(); }

Ref<PoolElement> PoolManager::SpawnPoolElement(PoolType poolType, Vec3 position, Quat rotation, Object* parent) {
    return SpawnObject(poolType, position, rotation, parent)->Get<PoolElement>();
}

Object& PoolManager::AssignPool(Object& clone, SpawnPool& pool) {
    // Set again at each spawn. An object without a `PoolElement` passes through unchanged.
    if (auto* element = clone.Get<PoolElement>()) element->pool = pool;
    return clone;
}

void PoolManager::DespawnObject(const Ref<Object>& clone) {
    if (!clone) return;
    if (!poolDestroy->IsSpawned(*clone)) return clone->SetActive(false);
    // The reference may be one that the clone's own hooks change.
    Object& spawned = *clone;
    poolDestroy->Despawn(spawned);
    // The object may have been spawned under another parent. Left there, it would share that
    // parent's fate and not be kept with the pool.
    spawned.SetParent(&poolDestroy->GetObject(), Keep::Local);
}

// Objects from `poolDontDestroy` are not touched.
void PoolManager::DeSpawnAll() { poolDestroy->DespawnAll(); }
