#pragma once

#include "engine/core/Component.h"

namespace MyLib {

// A component that initialises, subscribes and unsubscribes at fixed points of its life.
class MyMonoBehaviour : public Component {
public:
    // For content tools: fills in references and defaults. The game never calls it.
    virtual void Reset() {
        LoadComponents();
        ResetValue();
    }
    virtual void ReturnHome() {}

protected:
    void OnEnable() override { RegisterEvent(); }
    void OnFirstFrame() override {
        InitInstance();
        PostEvent();
    }
    void OnDisable() override { UnRegisterEvent(); }

    // Fetches what the component needs from other objects.
    virtual void InitInstance() {}
    virtual void LoadComponents() {}
    virtual void ResetValue() {}
    // Adds its handlers to channels and callback lists.
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    virtual void PostEvent() {}
};

}  // namespace MyLib
