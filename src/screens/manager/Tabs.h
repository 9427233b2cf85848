#pragma once

#include "engine/core/Component.h"

class CanvasGroup;
class Toggle;

// A tab page.
class TabBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnInit() {}
    virtual void OnShowTab();
    virtual void OnHideTab();

private:
    Ref<CanvasGroup> groupTab;
};

// Shows a tab page while a toggle is on, from `OnInit` onwards.
class TabToggle : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnInit();
    virtual void OnShowToggleTab() { tab->OnShowTab(); }
    virtual void OnHideToggleTab() { tab->OnHideTab(); }
    virtual void SetTab(TabBase& page) { tab = page; }
    virtual void SetToggle(bool isOn);

private:
    Ref<Toggle> togTab;
    Ref<TabBase> tab;
};
