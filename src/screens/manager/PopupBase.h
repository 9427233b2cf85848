#pragma once

#include "screens/manager/ManagedView.h"

class CanvasGroup;

// A popup. Its object is active while it shows.
class PopupBase : public ManagedView {
public:
    void Describe(Fields& fields) override;

    void OnShow() override;
    void OnHide() override;

    ::CanvasGroup& CanvasGroup() const;

protected:
    // Shows or hides it, and leaves the ads alone.
    void SetVisible(bool isVisible);

private:
    // It asks for the MREC while it is open.
    bool isShowMrec = false;
    Ref<::CanvasGroup> canvasGroup;
};
