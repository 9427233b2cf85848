#pragma once

#include <string>

#include "engine/assets/ActionList.h"
#include "library/MyMonoBehaviour.h"

class Button;
class CanvasGroup;

namespace MyLib {

// A popup of the `SharedUIManager`'s registry. A closed one stays in the scene, inactive, and can be opened again.
class Popup : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void SetOnClick_CloseButton();
    // Puts it in its place, transparent: what content binds to `_onShow` brings it into view.
    virtual void Open();
    // Raises `OnClose` and forgets its listeners; the object is deactivated `DestroyTime` later.
    virtual void Close();

    // Fades in a sheet of `BackgroundColor` behind the popup, on the object named "Canvas".
    void AddBackground();
    // Fades it out; its object stays.
    void RemoveBackground();

    // May open while another popup of the registry is open.
    bool IsOverride = false;
    Color BackgroundColor{10 / 255.0f, 10 / 255.0f, 10 / 255.0f, 0.6f};
    float DestroyTime = 0.5f;
    // An opened copy, not a template.
    bool WasCreated = false;
    CallbackList<> OnOpen, OnClose;

protected:
    void OnCreate() override;

private:
    Routine RunClose();

    ActionList _onShow, _onHide;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _closeButton;
    Rect _rect;
    Vec3 _localScale{1};
    Ref<Object> _background;
};

// A popup under a tag.
struct MyPopup {
    void Describe(Fields& fields);

    std::string tag;
    Ref<Popup> popup;
};

}  // namespace MyLib
