#include "library/popups/PopupOpener.h"

#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "library/popups/Popup.h"

namespace MyLib {

void PopupOpener::Describe(Fields& fields) { fields.Optional("Canvas", Canvas); }

Popup& PopupOpener::OpenPopupObj(Popup& popup, const Callback<>& /*onOpen*/, Callback<> onClose) {
    Popup& opened = popup.WasCreated ? popup : Instantiate<Popup>(popup.GetObject());
    opened.WasCreated = true;
    opened.OnClose.Add(std::move(onClose));
    opened.GetObject().SetActive(true);
    opened.GetObject().SetParent(&Canvas->GetObject(), Keep::Local);
    opened.Open();
    return opened;
}

void PopupOpener::OpenPopup(Popup& popup) {
    Object& copy = Instantiate(popup.GetObject());
    copy.SetActive(true);
    copy.SetLocalScale(0);
    copy.SetParent(&Canvas->GetObject(), Keep::Local);
    copy.Require<Popup>().Open();
}

}  // namespace MyLib
