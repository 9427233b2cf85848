#include "library/kits/pools/PoolHelper.h"

namespace MyLib::PoolHelper {

void Populate(const Template& source, Object* parent, int count) {
    Pool::GetPoolByTemplate(source)->Populate(parent, count);
}

void Clear(const Template& source, bool destroyActive) {
    if (const auto pool = Pool::GetPoolByTemplate(source, false)) pool->Clear(destroyActive);
}

void Release(Object& copy) {
    const auto pool = Pool::GetPoolByInstance(copy);
    if (pool) {
        pool->Release(copy);
    } else {
        copy.Destroy();
    }
}

}  // namespace MyLib::PoolHelper
