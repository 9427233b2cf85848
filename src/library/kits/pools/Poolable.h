#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace MyLib {

// For a component of a pooled copy that wants to hear when that is reused and released.
class IPoolable {
public:
    virtual void OnReuse() = 0;
    virtual void OnRelease() = 0;

protected:
    ~IPoolable() = default;
};

// Sits on every pooled copy, and passes its pool's news on to each `IPoolable` at or below it.
class Poolable : public Component {
public:
    // A copy that has never been active hears nothing.
    void OnReuse() const;
    void OnRelease() const { Tell(&IPoolable::OnRelease); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Tell(void (IPoolable::*news)()) const;

    std::vector<Ref<Component>> _poolables;
    bool _isInitialized = false;
};

}  // namespace MyLib
