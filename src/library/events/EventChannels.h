#pragma once

#include "engine/core/Callback.h"
#include "library/MySO.h"

namespace MyLib {

// A signal that is a shared asset, so that it reaches across scenes. It keeps no value.
template <class T>
class GenericEventChannelSO : public MySO {
public:
    void RaiseEvent(T parameter) const { OnEventRaised.Raise(parameter); }

    CallbackList<T> OnEventRaised;

protected:
    GenericEventChannelSO() = default;
};

class BoolEventChannelSO : public GenericEventChannelSO<bool> {};

// A channel without a parameter.
class VoidEventChannelSO : public DescriptionSO {
public:
    void RaiseEvent() const { OnEventRaised.Raise(); }

    CallbackList<> OnEventRaised;
};

}  // namespace MyLib
