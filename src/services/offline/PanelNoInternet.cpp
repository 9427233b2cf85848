/*
 * Checks the device's reachability each frame and brackets an offline spell with OnShow and
 * OnHide: content up, native ad clicks off and time scale 0, then content down, clicks on and time
 * scale 1, with a call to re-initialise ads. _isShow lets each of them run once per change instead
 * of on every frame.
 */
#include "services/offline/PanelNoInternet.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"
#include "services/offline/WifiSettings.h"
#include "services/remote/RemoteConfigControl.h"

void PanelNoInternet::Describe(Fields& fields) {
    fields.Required("_content", _content);
    fields.Required("_btnOk", _btnOk);
}

void PanelNoInternet::OnShow() {
    _isShow = true;
    _content->SetActive(true);
    AdsManager::OnNativeAdsClickEnabled().Raise(false);
    Time::SetScale(0);
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    _content->SetActive(false);
    AdsManager::Instance().TryToReInit();
    AdsManager::OnNativeAdsClickEnabled().Raise(true);
    Time::SetScale(1);
}

void PanelNoInternet::OnBtnOkClicked() {
    Log::Info("Click Open setting internet");
    OpenWifiSettings();
}

void PanelNoInternet::OnCreate() {
    _btnOk->onClick.Add(this, &PanelNoInternet::OnBtnOkClicked);
    GetObject().KeepAcrossScenes();
}

void PanelNoInternet::OnFrame() {
    const bool isOffline = Device::Current().reachability == Reachability::NotReachable;
    if (_isShow) {
        // The remote switch is read only before showing, so a panel that is already up closes on
        // reconnection whatever the switch then says.
        if (!isOffline) OnHide();
    } else if (isOffline && RemoteValue(EnumRemoteVariable::offline_play_on_off).AsBool()) {
        OnShow();
    }
}
