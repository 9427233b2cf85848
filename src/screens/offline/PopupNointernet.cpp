/*
 * Checks the network each frame and shows the notice while there is none. Only `content` is
 * switched, so the component itself goes on checking; the button just opens the Wi-Fi settings.
 */
#include "screens/offline/PopupNointernet.h"

#include "engine/core/Device.h"
#include "engine/ui/Button.h"
#include "services/offline/WifiSettings.h"

void PopupNointernet::Describe(Fields& fields) {
    fields.Required("btnOk", btnOk);
    fields.Required("content", content);
}

void PopupNointernet::OnShow() {
    // `exchange` returns the old state, so repeated calls activate nothing twice.
    if (!std::exchange(isShow, true)) content->SetActive(true);
}

void PopupNointernet::OnHide() {
    if (std::exchange(isShow, false)) content->SetActive(false);
}

void PopupNointernet::OnBtnOkClicked() { OpenWifiSettings(); }

void PopupNointernet::OnCreate() { btnOk->onClick.Add(this, &PopupNointernet::OnBtnOkClicked); }

void PopupNointernet::OnFrame() {
    if (Device::Current().reachability == Reachability::NotReachable) return OnShow();
    OnHide();
}
