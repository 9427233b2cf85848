#pragma once

#include <string>

#include "engine/core/Component.h"

class CanvasGroup;

// A popup. It exists with its scene, and its object is active while it shows. Content may show and hide it.
class PopupBase : public Component {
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

    ::CanvasGroup& CanvasGroup() const;

protected:
    // Shows or hides it, and leaves the ads alone.
    void SetVisible(bool isVisible);

private:
    // It asks for the MREC while it is open.
    bool isShowMrec = false;
    Ref<::CanvasGroup> canvasGroup;
};
