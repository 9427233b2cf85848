/*
 * Hooks the click of the object's own button, looking the controller up at the click and not at
 * creation.
 */
#include "services/ads/consent/ButtonPrivacyOption.h"

#include "engine/ui/Button.h"
#include "services/ads/consent/GoogleMobileAdsController.h"

namespace Brenu::GoogleMobileAds {

void ButtonPrivacyOption::OnCreate() {
    _btn = GetObject().Require<Button>();
    _btn->onClick.Add(this, [] { GoogleMobileAdsController::Instance().OpenPrivacyOptions(); });
}

}  // namespace Brenu::GoogleMobileAds
