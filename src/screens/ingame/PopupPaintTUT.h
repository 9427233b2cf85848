#pragma once

#include "screens/manager/PopupBase.h"

// Shows how to rub, once, at the first colour choice. A control of its template closes it.
class PopupPaintTUT : public PopupBase {
public:
    void OnShow() override;
    void OnHide() override;
    // Only runs the action: the popup stays open.
    void Hide(const Callback<>& action) const { action(); }

private:
    void SetUsable(bool isUsable);
};
