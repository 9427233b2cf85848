/*
 * Wraps the consent SDK so that each request ends in its completion, even when the call itself
 * throws. GatherConsent first updates the consent information and then, if ads may not yet be
 * requested, loads and shows the form. The completions pass through UpdateButtonThen, which
 * refreshes the privacy button's status and raises the change event before the caller hears the
 * result.
 */
#include "services/ads/consent/GoogleMobileAdsConsentController.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/consent/GoogleMobileAdsController.h"

namespace Brenu::GoogleMobileAds {

namespace {

// The error of a call that threw, as if the SDK had answered so.
constexpr const char* FailedCall = "The consent SDK could not be called.";

// Runs one call of the consent SDK. One that throws completes at once with an error.
void Ask(std::string_view call, const UserConsent::Completion& onComplete,
         const std::function<void(UserConsent&, UserConsent::Completion)>& body) {
    if (!Sdk::Try<UserConsent>(call, [&](UserConsent& sdk) { body(sdk, onComplete); })) onComplete(FailedCall);
}

}  // namespace

CallbackList<>& GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus() {
    // A type of its own gives this event its own application slot, apart from other events with
    // the same signature.
    struct Event : CallbackList<> {};
    return AppSlot<Event>();
}

bool GoogleMobileAdsConsentController::CanRequestAds() {
    // False is the fallback when the SDK cannot be asked, so a failed call never counts as
    // consent.
    return Sdk::Ask<UserConsent>("CanRequestAds", false, [](const UserConsent& sdk) { return sdk.CanRequestAds(); });
}

void GoogleMobileAdsConsentController::OnFirstFrame() { SetPrivacyButtonStatus(false); }

void GoogleMobileAdsConsentController::GatherConsent(UserConsent::Completion onComplete) {
    Log::Info("Gathering consent.");
    const auto onUpdated = [this, onComplete](const AdError& error) {
        // Ends here without a form if the update failed or ads may already be requested. Otherwise
        // the outcome of the form becomes the outcome of the whole.
        if (error || CanRequestAds()) return onComplete(error);
        Ask("LoadAndShowConsentFormIfRequired", UpdateButtonThen(onComplete),
            [](UserConsent& sdk, UserConsent::Completion done) { sdk.LoadAndShowConsentFormIfRequired(done); });
    };
    const ConsentRequest request{.tagForUnderAgeOfConsent = false,
                                 .debugGeography = DebugGeography::Disabled,
                                 .testDeviceIds = GoogleMobileAdsController::TestDeviceIds()};
    // The request is captured by reference, which holds because Ask runs the body before it
    // returns.
    Ask("Update", UpdateButtonThen({this, onUpdated}),
        [&request](UserConsent& sdk, UserConsent::Completion done) { sdk.Update(request, done); });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(UserConsent::Completion onComplete) {
    Log::Info("Showing privacy options form.");
    Ask("ShowPrivacyOptionsForm", UpdateButtonThen(onComplete),
        [](UserConsent& sdk, UserConsent::Completion done) { sdk.ShowPrivacyOptionsForm(done); });
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    const auto isRequired = [](const UserConsent& sdk) { return sdk.IsPrivacyOptionsRequired(); };
    SetPrivacyButtonStatus(Sdk::Ask<UserConsent>("IsPrivacyOptionsRequired", false, isRequired));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    Sdk::Try<UserConsent>("Reset", [](UserConsent& sdk) { sdk.Reset(); });
    // The reset may change whether the options are required, so the SDK is asked again.
    UpdatePrivacyButton();
}

void GoogleMobileAdsConsentController::SetPrivacyButtonStatus(bool isRequired) {
    _privacyButtonStatus = isRequired;
    // Raised even when the value is unchanged, so listeners must bear repeated calls.
    OnChangePrivacyButtonStatus().Raise();
}

UserConsent::Completion GoogleMobileAdsConsentController::UpdateButtonThen(UserConsent::Completion next) {
    const auto both = [this, next](const AdError& error) {
        // The status is refreshed before the caller continues, and after an error too, so the next
        // step sees the current value.
        UpdatePrivacyButton();
        next(error);
    };
    return {this, both};
}

}  // namespace Brenu::GoogleMobileAds
