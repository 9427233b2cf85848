/*
 * Shows and hides a popup through its canvas group and its object together, and ties the MREC to
 * that when content asks for it. `SetVisible` is the part without ads, for subclasses that must
 * close and keep the MREC.
 */
#include "screens/manager/PopupBase.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/utility/FrameWorkUtility.h"
#include "screens/Screens.h"
#include "services/ads/AdsManager.h"

void PopupBase::Describe(Fields& fields) {
    ManagedView::Describe(fields);
    fields.Optional("isShowMrec", isShowMrec);
    fields.Required("canvasGroup", canvasGroup);
}

void PopupBase::OnShow() {
    SetVisible(true);
    // An MREC that is already up is left as it is.
    if (!isShowMrec || AdsManager::Instance().IsMrecShow()) return;
    Screens::ShrinkBannerZone();
    AdsManager::Instance().ShowMRecAboveBanner();
}

void PopupBase::OnHide() {
    SetVisible(false);
    if (isShowMrec) AdsManager::Instance().HideMRec();
}

CanvasGroup& PopupBase::CanvasGroup() const { return *canvasGroup; }

void PopupBase::SetVisible(bool isVisible) {
    FrameWorkUtility::SetActive(*canvasGroup, isVisible);
    GetObject().SetActive(isVisible);
}
