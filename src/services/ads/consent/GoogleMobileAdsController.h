#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdNetwork.h"
#include "services/Service.h"

namespace Brenu::GoogleMobileAds {

class GoogleMobileAdsConsentController;

// Holds game time still while consent is gathered, and then starts both ad SDKs.
class GoogleMobileAdsController : public Service<GoogleMobileAdsController> {
public:
    static const std::vector<std::string>& TestDeviceIds();

    void Describe(Fields& fields) override;

    // Lets game time run, and starts the SDKs unless they are started or starting.
    void InitializeGoogleMobileAds();
    // Gathers consent, and starts the SDKs whatever comes of it.
    void InitializeGoogleMobileAdsConsent();
    void OpenPrivacyOptions();
    void OpenAdInspector();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void OnInitialized(const std::optional<AdNetwork::AdapterStates>& adapters);

    // None before the start and after one that failed, and false while it is under way. One for the application, as
    // the SDKs are, whichever controller asked.
    static std::optional<bool>& _isInitialized();

    Ref<GoogleMobileAdsConsentController> _consentController;
    bool _isDidResumeGame = false;
};

}  // namespace Brenu::GoogleMobileAds
