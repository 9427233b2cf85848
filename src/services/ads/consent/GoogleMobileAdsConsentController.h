#pragma once

#include "sdk/ads/UserConsent.h"
#include "services/Service.h"

namespace Brenu::GoogleMobileAds {

// Takes the player through the consent SDK's forms, and knows whether the privacy-options button is needed.
class GoogleMobileAdsConsentController : public Service<GoogleMobileAdsConsentController> {
public:
    static CallbackList<>& OnChangePrivacyButtonStatus();

    static bool CanRequestAds();
    bool PrivacyButtonStatus() const { return _privacyButtonStatus; }

    // Shows the consent form only to a player who must still be asked.
    void GatherConsent(UserConsent::Completion onComplete);
    void ShowPrivacyOptionsForm(UserConsent::Completion onComplete);
    void UpdatePrivacyButton();
    void ResetConsentInformation();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void SetPrivacyButtonStatus(bool isRequired);
    UserConsent::Completion UpdateButtonThen(UserConsent::Completion next);

    bool _privacyButtonStatus = false;
};

}  // namespace Brenu::GoogleMobileAds
