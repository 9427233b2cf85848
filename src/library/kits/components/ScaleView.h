#pragma once

#include "engine/core/Component.h"

namespace MyLib {

// The base of a view that sizes itself on its first frame.
class ScaleView : public Component {
protected:
    void OnFirstFrame() override { SetViewSize(); }
    virtual void SetViewSize() {}
    Object& _view() const { return GetObject(); }
};

}  // namespace MyLib
