#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class CanvasGroup;
class UIElementAnim;

// A full screen. It exists with its scene and stays active: hidden, it is only transparent and lets touches through.
class ScreenBase : public Component {
public:
    void Describe(Fields& fields) override;

    // Once, when the manager registers it.
    virtual void OnInit() { OnHide(); }
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    // The full name of its type, under which it is registered.
    virtual std::string GetName() const;

    bool IsShowing() const { return isShowing; }

private:
    // Started at every showing.
    std::vector<Ref<UIElementAnim>> m_elementAnims;
    Ref<CanvasGroup> cvGroup;
    bool isShowing = false;
};
