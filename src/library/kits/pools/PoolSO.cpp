#include "library/kits/pools/PoolSO.h"

namespace MyLib {

void PoolSO::Describe(Fields& fields) {
    MySO::Describe(fields);
    fields.Required("PoolObject", PoolObject);
}

void PoolSO::RenameSO() {
    const std::string fullName = TypeName(PoolType());
    Name = fullName.substr(fullName.rfind('.') + 1);
}

const std::type_info& PoolSO::PoolType() const {
    const auto& marker = PoolObject.Require<MyLib::PoolObject>();
    return typeid(marker);
}

}  // namespace MyLib
