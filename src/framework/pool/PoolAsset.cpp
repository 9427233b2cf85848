/*
 * Finds the template of a pool type by a linear search in which the first entry of a type wins.
 * Callers must test the result, since a miss is only logged.
 */
#include "framework/pool/PoolAsset.h"

#include "engine/core/Log.h"

void PoolData::Describe(Fields& fields) {
    fields.Required("poolType", poolType);
    fields.Required("prefab", prefab);
}

void PoolAsset::Describe(Fields& fields) { fields.Optional("poolDataList", poolDataList); }

Template PoolAsset::GetPoolElement(PoolType poolType) const {
    const auto found = std::ranges::find(poolDataList, poolType, &PoolData::poolType);
    if (found != poolDataList.end()) return found->prefab.Root();
    Log::Error("Missing Prefab of {}!!!", EnumName(poolType));
    return {};
}
