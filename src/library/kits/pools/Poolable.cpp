#include "library/kits/pools/Poolable.h"

#include "library/kits/pools/Pool.h"

namespace MyLib {

void Poolable::OnCreate() {
    for (IPoolable* part : GetObject().GetAllInChildren<IPoolable>()) {
        _poolables.emplace_back(dynamic_cast<Component*>(part));
    }
    _isInitialized = true;
}

void Poolable::OnDestroy() { Pool::Remove(GetObject()); }

void Poolable::OnReuse() const {
    if (_isInitialized) Tell(&IPoolable::OnReuse);
}

void Poolable::Tell(void (IPoolable::*news)()) const {
    for (const Ref<Component>& part : _poolables) {
        if (part) (dynamic_cast<IPoolable&>(*part).*news)();
    }
}

}  // namespace MyLib
