#pragma once

#include <string>

#include "engine/core/Component.h"

class ClipPlayer;

// What screens and popups share. One exists with its scene, and the `UIManager` or content only shows and hides it.
class ManagedView : public Component {
public:
    void Describe(Fields& fields) override;

    // Once, when the manager registers it.
    virtual void OnInit() { OnHide(); }
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    // The full name of its type, under which it is registered.
    virtual std::string GetName() const;

protected:
    // For a subclass to play; may be empty.
    Ref<ClipPlayer> uiAnimator;
};
