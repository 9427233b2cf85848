#include "services/ads/consent/GoogleMobileAdsConsentController.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/consent/GoogleMobileAdsController.h"

namespace Brenu::GoogleMobileAds {

namespace {

UserConsent& Consent() { return Sdk::Get<UserConsent>(); }

}  // namespace

CallbackList<>& GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus() {
    struct Event : CallbackList<> {};
    return AppSlot<Event>();
}

bool GoogleMobileAdsConsentController::CanRequestAds() { return Consent().CanRequestAds(); }

void GoogleMobileAdsConsentController::OnFirstFrame() { SetPrivacyButtonStatus(false); }

void GoogleMobileAdsConsentController::GatherConsent(UserConsent::Completion onComplete) {
    Log::Info("Gathering consent.");
    const auto onUpdated = [this, onComplete](const AdError& error) {
        if (error || CanRequestAds()) return onComplete(error);
        Consent().LoadAndShowConsentFormIfRequired(UpdateButtonThen(onComplete));
    };
    const ConsentRequest request{.tagForUnderAgeOfConsent = false,
                                 .debugGeography = DebugGeography::Disabled,
                                 .testDeviceIds = GoogleMobileAdsController::TestDeviceIds()};
    Consent().Update(request, UpdateButtonThen({this, onUpdated}));
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(UserConsent::Completion onComplete) {
    Log::Info("Showing privacy options form.");
    Consent().ShowPrivacyOptionsForm(UpdateButtonThen(onComplete));
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    SetPrivacyButtonStatus(Consent().IsPrivacyOptionsRequired());
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    Consent().Reset();
    UpdatePrivacyButton();
}

void GoogleMobileAdsConsentController::SetPrivacyButtonStatus(bool isRequired) {
    _privacyButtonStatus = isRequired;
    OnChangePrivacyButtonStatus().Raise();
}

UserConsent::Completion GoogleMobileAdsConsentController::UpdateButtonThen(UserConsent::Completion next) {
    const auto both = [this, next](const AdError& error) {
        UpdatePrivacyButton();
        next(error);
    };
    return {this, both};
}

}  // namespace Brenu::GoogleMobileAds
