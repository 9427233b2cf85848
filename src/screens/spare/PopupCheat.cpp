/*
 * Binds the panel's three buttons while it is enabled and unbinds them when it is disabled, so
 * that enabling it again does not double the listeners.
 */
#include "screens/spare/PopupCheat.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/utility/Extension.h"

void PopupCheat::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("btnClose", btnClose);
    fields.Required("btnUI_1", btnUI_1);
    fields.Optional("targetUI_1", targetUI_1);
    fields.Optional("toggleUI_1", toggleUI_1);
    fields.Required("btnUI_2", btnUI_2);
    fields.Optional("targetUI_2", targetUI_2);
    fields.Optional("toggleUI_2", toggleUI_2);
}

void PopupCheat::OnEnable() {
    Extension::AddListener(*btnClose, {this, &PopupCheat::OnHide});
    Extension::AddListener(*btnUI_1, {this, &PopupCheat::OnClickUI_1});
    Extension::AddListener(*btnUI_2, {this, &PopupCheat::OnClickUI_2});
}

// Mirrors OnEnable pair by pair, with the same button, object and method; a listener added there
// needs its removal here.
void PopupCheat::OnDisable() {
    Extension::RemoveListener(*btnClose, {this, &PopupCheat::OnHide});
    Extension::RemoveListener(*btnUI_1, {this, &PopupCheat::OnClickUI_1});
    Extension::RemoveListener(*btnUI_2, {this, &PopupCheat::OnClickUI_2});
}
