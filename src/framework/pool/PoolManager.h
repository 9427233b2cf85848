#pragma once

#include "framework/MonoSingleton.h"
#include "framework/pool/PoolElement.h"
#include "framework/pool/PoolType.h"

class PoolAsset;

// Spawns short-lived objects and takes them back. One without a parent lies under the pool, and outlives the scene.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    void Describe(Fields& fields) override;
    void Initiate() override;

    // For an empty template these log an error, and the answer is empty.
    Ref<Object> SpawnObject(const Template& source);
    Ref<Object> SpawnObject(const Template& source, Vec3 position, Quat rotation, Object* parent = nullptr);
    Ref<Object> SpawnDontDestroy(const Template& source);

    // These throw for a type that has no template.
    Ref<Object> SpawnObject(PoolType poolType);
    Ref<Object> SpawnObject(PoolType poolType, Vec3 position, Quat rotation, Object* parent);
    Ref<PoolElement> SpawnPoolElement(PoolType poolType);
    Ref<PoolElement> SpawnPoolElement(PoolType poolType, Vec3 position, Quat rotation, Object* parent);

    static Object& AssignPool(Object& clone, SpawnPool& pool);
    // An object that the pool did not spawn is only deactivated.
    void DespawnObject(const Ref<Object>& clone);
    void DeSpawnAll();

private:
    Template RequireTemplate(PoolType poolType) const;

    AssetRef<PoolAsset> poolAsset;
    Ref<SpawnPool> poolDestroy, poolDontDestroy;
};
