#pragma once

#include "engine/assets/Template.h"
#include "library/MyMonoBehaviour.h"
#include "library/MySO.h"

namespace MyLib {

// Marks the root of a pooled template. The class derived from it tells one kind from another.
class PoolObject : public MyMonoBehaviour {};

// Names a template to pool.
class PoolSO : public MySO {
public:
    void Describe(Fields& fields) override;
    void RenameSO() override;
    // The class of the template's `PoolObject`.
    const std::type_info& PoolType() const;

    Template PoolObject;
};

}  // namespace MyLib
