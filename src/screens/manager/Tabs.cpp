/*
 * Switches tab pages through their canvas group, driven by a toggle's changes. The handler reads
 * `tab` at the time of the change, so a page given later by `SetTab` is used without binding
 * again.
 */
#include "screens/manager/Tabs.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "framework/utility/FrameWorkUtility.h"

void TabBase::Describe(Fields& fields) { fields.Required("groupTab", groupTab); }

void TabBase::OnShowTab() { FrameWorkUtility::SetActive(*groupTab, true); }

void TabBase::OnHideTab() { FrameWorkUtility::SetActive(*groupTab, false); }

void TabToggle::Describe(Fields& fields) {
    fields.Required("togTab", togTab);
    fields.Optional("tab", tab);
}

void TabToggle::OnInit() {
    togTab->onValueChanged.Add(this, [this](bool isOn) { isOn ? OnShowToggleTab() : OnHideToggleTab(); });
}

void TabToggle::SetToggle(bool isOn) { togTab->SetIsOn(isOn); }
