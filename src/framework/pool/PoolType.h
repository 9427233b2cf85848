#pragma once

#include "engine/core/Names.h"

// What can be spawned by kind; the `PoolAsset` gives each its template.
enum class PoolType {
    Piece = 0,
    Block = 50,
    MoneyBlock,
    GoldCollect = 100,
    FireWork,
    CutWoodFx,
    SortWoodFx,
    Point,
    StartPoint,
    EndPoint,
    PointColor,
    FxEndPoint,
};

template <>
inline constexpr int EnumLimit<PoolType> = static_cast<int>(PoolType::FxEndPoint) + 1;
