#include "library/kits/pools/PoolInstaller.h"

#include "engine/core/AppSlot.h"
#include "library/kits/pools/PoolHelper.h"

namespace MyLib {

namespace {

struct InstalledPools {
    PoolInstaller::PoolMap _poolSODict;
};

}  // namespace

void PoolContainer::Describe(Fields& fields) {
    fields.Required("PoolSO", PoolSO);
    fields.Optional("_startCount", _startCount);
}

void PoolInstaller::Describe(Fields& fields) { fields.Optional("_pools", _pools); }

void PoolInstaller::Init() {
    PoolMap& installed = AppSlot<InstalledPools>()._poolSODict;
    installed.clear();
    for (const PoolContainer& container : _pools) {
        PoolHelper::Populate(container.PoolSO->PoolObject, &GetObject(), container._startCount);
        installed.emplace(container.PoolSO->PoolType(), container.PoolSO);
    }
}

void PoolInstaller::ReturnPool(Object* object) {
    if (object) PoolHelper::Release(*object);
}

const PoolInstaller::PoolMap& PoolInstaller::PoolSODict() { return AppSlot<InstalledPools>()._poolSODict; }

}  // namespace MyLib
