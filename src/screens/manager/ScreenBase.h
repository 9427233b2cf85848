#pragma once

#include <vector>

#include "screens/manager/ManagedView.h"

class CanvasGroup;
class UIElementAnim;

// A full screen. Its object stays active: hidden, it is only transparent and lets touches through.
class ScreenBase : public ManagedView {
public:
    void Describe(Fields& fields) override;

    void OnShow() override;
    void OnHide() override;

    bool IsShowing() const { return isShowing; }

private:
    // Started at every showing.
    std::vector<Ref<UIElementAnim>> m_elementAnims;
    Ref<CanvasGroup> cvGroup;
    bool isShowing = false;
};
