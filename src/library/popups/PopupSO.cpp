#include "library/popups/PopupSO.h"

#include "library/popups/Popup.h"

namespace MyLib {

void PopupSO::Describe(Fields& fields) {
    MySO::Describe(fields);
    fields.Optional("Popup", Popup);
}

void PopupSO::RenameSO() {
    if (!Popup) return;
    const auto& popup = Popup.Require<MyLib::Popup>();
    Name = TypeName(typeid(popup));
}

}  // namespace MyLib
