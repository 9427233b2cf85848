#pragma once

namespace MyLib {

// A service that has to be set up before use: `IInitializable<>` from nothing, `IInitializable<T>` from a T.
template <class... T>
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual bool Initialized() const = 0;
    virtual void Init(T... data) = 0;
};

}  // namespace MyLib
