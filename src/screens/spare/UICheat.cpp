/*
 * Listens to the debug button only while the component is enabled. Creation switches off both this
 * object and the button's, and the first frame hides the panel as well.
 */
#include "screens/spare/UICheat.h"

#include "engine/ui/Button.h"
#include "framework/utility/Extension.h"
#include "screens/spare/PopupCheat.h"

void UICheat::Describe(Fields& fields) {
    fields.Required("btnShowCheat", btnShowCheat);
    fields.Required("popupCheat", popupCheat);
}

void UICheat::OnCreate() {
    GetObject().SetActive(false);
    btnShowCheat->GetObject().SetActive(false);
}

void UICheat::OnEnable() { Extension::AddListener(*btnShowCheat, {this, &UICheat::OnClick_ShowCheat}); }
void UICheat::OnFirstFrame() { popupCheat->OnHide(); }
void UICheat::OnDisable() { Extension::RemoveListener(*btnShowCheat, {this, &UICheat::OnClick_ShowCheat}); }
