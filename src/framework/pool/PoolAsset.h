#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/pool/PoolType.h"

struct PoolData {
    void Describe(Fields& fields);

    PoolType poolType{};
    Template prefab;
};

// The template of each pool type.
class PoolAsset : public Asset {
public:
    void Describe(Fields& fields) override;
    // Empty, with an error in the log, for a type that has none.
    Template GetPoolElement(PoolType poolType) const;

    std::vector<PoolData> poolDataList;
};
