#pragma once

#include "library/MyMonoBehaviour.h"

class Canvas;

namespace MyLib {

class Popup;

// Opens popups under one canvas.
class PopupOpener : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    // Opens a copy of a template, or the popup itself if it `WasCreated`, and answers with that. `onOpen` is not used.
    Popup& OpenPopupObj(Popup& popup, const Callback<>& onOpen, Callback<> onClose);
    // Always opens a copy.
    void OpenPopup(Popup& popup);

    Ref<::Canvas> Canvas;
};

}  // namespace MyLib
