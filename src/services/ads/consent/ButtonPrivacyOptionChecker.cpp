/*
 * Copies the consent controller's flag onto the button's object and invokes the matching action
 * list, once at creation and then at each change raised while this component is enabled.
 */
#include "services/ads/consent/ButtonPrivacyOptionChecker.h"

#include "services/ads/consent/ButtonPrivacyOption.h"
#include "services/ads/consent/GoogleMobileAdsConsentController.h"

namespace Brenu::GoogleMobileAds {

void ButtonPrivacyOptionChecker::Describe(Fields& fields) {
    fields.Required("_buttonPrivacyOption", _buttonPrivacyOption);
    fields.Optional("_onButtonStatusOn", _onButtonStatusOn);
    fields.Optional("_onButtonStatusOff", _onButtonStatusOff);
}

void ButtonPrivacyOptionChecker::UpdateStatusButton() {
    const bool status = GoogleMobileAdsConsentController::Instance().PrivacyButtonStatus();
    // This switches off the button's whole object. A checker on that object would be disabled with
    // it, and would no longer hear the change that brings the button back.
    _buttonPrivacyOption->GetObject().SetActive(status);
    (status ? _onButtonStatusOn : _onButtonStatusOff).Invoke();
}

void ButtonPrivacyOptionChecker::OnEnable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus().Add(
        this, &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

void ButtonPrivacyOptionChecker::OnDisable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus().Remove(
        this, &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

}  // namespace Brenu::GoogleMobileAds
