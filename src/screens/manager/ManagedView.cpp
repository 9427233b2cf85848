/*
 * Offers showing and hiding to content as actions, and names a view by its runtime type, so
 * subclasses register under their own.
 */
#include "screens/manager/ManagedView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Fields.h"

void ManagedView::Describe(Fields& fields) {
    fields.Optional("uiAnimator", uiAnimator);
    fields.Action("OnShow", {this, &ManagedView::OnShow});
    fields.Action("OnHide", {this, &ManagedView::OnHide});
}

std::string ManagedView::GetName() const { return TypeName(typeid(*this)); }
