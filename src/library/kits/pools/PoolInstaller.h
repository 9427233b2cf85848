#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "library/kits/pools/PoolSO.h"

namespace MyLib {

// A pool, and how many copies it starts with.
struct PoolContainer {
    void Describe(Fields& fields);

    AssetRef<MyLib::PoolSO> PoolSO;
    int _startCount = 0;
};

// Fills pools, under its own object, when it is created.
class PoolInstaller : public MyMonoBehaviour {
public:
    using PoolMap = std::map<std::type_index, AssetRef<PoolSO>>;

    void Describe(Fields& fields) override;
    void Init();
    static void ReturnPool(Object* object);
    // The pools of the last `Init` by their `PoolType`. Of two with one type it has the first.
    static const PoolMap& PoolSODict();

private:
    void OnCreate() override { Init(); }

    std::vector<PoolContainer> _pools;
};

}  // namespace MyLib
