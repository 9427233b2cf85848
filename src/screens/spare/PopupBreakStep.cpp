/*
 * Picks a random notice picture whenever the popup shows, and on a tap hands control to the stored
 * callback before it hides itself.
 */
#include "screens/spare/PopupBreakStep.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/Extension.h"

void PopupBreakStep::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("listNoti", listNoti);
    fields.Optional("listTitle", listTitle);
    fields.Optional("listMessages", listMessages);
    fields.Optional("tmpTitle", tmpTitle);
    fields.Optional("tmpMessage", tmpMessage);
    fields.Required("imgNoti", imgNoti);
    fields.Action("OnClickNext", {this, &PopupBreakStep::OnClickNext});
}

void PopupBreakStep::OnShow() {
    PopupBase::OnShow();
    imgNoti->sprite = Extension::GetRandom(listNoti);
}

void PopupBreakStep::OnClickNext() {
    // The member is emptied before the call, so a callback that sets a new one while it runs does
    // not lose it.
    std::exchange(actionClosePopup, nullptr)();
    OnHide();
}
