#pragma once

#include "engine/core/Component.h"

namespace MyLib {

// Keeps its object across scene changes.
class DontDestroyObject : public Component {
private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace MyLib
