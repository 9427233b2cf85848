#pragma once

#include "library/kits/pools/Pool.h"

// Reaches the pool of a template, which is made at need, or of a copy.
namespace MyLib::PoolHelper {

void Populate(const Template& source, Object* parent, int count);
void Clear(const Template& source, bool destroyActive);

// `placement` is that of any form of `Pool::Reuse`.
template <class... Placement>
Object& Reuse(const Template& source, Placement... placement) {
    return Pool::GetPoolByTemplate(source)->Reuse(placement...);
}

// Destroys an object that belongs to no pool.
void Release(Object& copy);

}  // namespace MyLib::PoolHelper
