/*
 * Switches a screen through its canvas group alone and keeps `isShowing` in step, which other
 * views read through `IsShowing`. Subclasses that override `OnShow` or `OnHide` must call these,
 * or the flag goes stale.
 */
#include "screens/manager/ScreenBase.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIElementAnim.h"
#include "framework/utility/FrameWorkUtility.h"

void ScreenBase::Describe(Fields& fields) {
    ManagedView::Describe(fields);
    fields.Optional("m_elementAnims", m_elementAnims);
    fields.Required("cvGroup", cvGroup);
}

void ScreenBase::OnShow() {
    FrameWorkUtility::SetActive(*cvGroup, true);
    isShowing = true;
    for (const Ref<UIElementAnim>& anim : m_elementAnims) anim->Show();
}

void ScreenBase::OnHide() {
    isShowing = false;
    FrameWorkUtility::SetActive(*cvGroup, false);
}
