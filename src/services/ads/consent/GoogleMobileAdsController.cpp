/*
 * Stops game time on the first frame, gathers consent, and starts the ad SDKs when that ends or at
 * once if ads may already be requested. Both ways lead through InitializeGoogleMobileAds, which
 * resumes the game once and uses the application-wide start state to prevent a second start.
 * AdmobManager is initialized only after the ad network reports success. A timer in real time
 * frees the game if consent takes too long.
 */
#include "services/ads/consent/GoogleMobileAdsController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "sdk/Sdk.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdmobEvents.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/ads/consent/GoogleMobileAdsConsentController.h"

namespace Brenu::GoogleMobileAds {

namespace {

// The real seconds for which the game waits for consent.
constexpr float LongestHold = 30;

struct SdkStart {
    std::optional<bool> isInitialized;
};

}  // namespace

// One list for both the ad SDK and the consent request, so the two agree on which devices are for
// testing.
const std::vector<std::string>& GoogleMobileAdsController::TestDeviceIds() {
    static const std::vector<std::string> ids = {"SIMULATOR", "5F1C0A7E93B24D68A0C47E1B2D9F6358"};
    return ids;
}

std::optional<bool>& GoogleMobileAdsController::_isInitialized() { return AppSlot<SdkStart>().isInitialized; }

void GoogleMobileAdsController::Describe(Fields& fields) { fields.Required("_consentController", _consentController); }

void GoogleMobileAdsController::OnFirstFrame() {
    Time::SetScale(0);
    const auto stopWaiting = [this] {
        // Once the game has been resumed, the time scale belongs to others and is left alone.
        if (!_isDidResumeGame) Time::SetScale(1);
    };
    // The clock must be the real one: at a time scale of 0, a delay in game time would never end.
    Tweens::DelayedCall(LongestHold, Clock::Real, {this, stopWaiting});

    // Each setting is tried on its own, so one that fails does not hold back the others. They come
    // before the start of the SDK.
    Sdk::Try<AdNetwork>("SetIosAppPauseOnBackground", [](AdNetwork& sdk) { sdk.SetIosAppPauseOnBackground(true); });
    Sdk::Try<AdNetwork>("SetRaiseEventsOnMainThread", [](AdNetwork& sdk) { sdk.SetRaiseEventsOnMainThread(true); });
    Sdk::Try<AdNetwork>("SetTestDeviceIds", [](AdNetwork& sdk) { sdk.SetTestDeviceIds(TestDeviceIds()); });

    // Consent that already stands lets the SDKs start without waiting. It is gathered again all
    // the same, and the start that follows finds the state set and returns.
    if (_consentController->CanRequestAds()) InitializeGoogleMobileAds();
    InitializeGoogleMobileAdsConsent();
}

void GoogleMobileAdsController::InitializeGoogleMobileAdsConsent() {
    Log::Info("Google Mobile Ads gathering consent.");
    const auto onComplete = [this](const AdError& error) {
        if (error) {
            Log::Error("Failed to gather consent with error: {}", *error);
        } else {
            const auto status = [](const UserConsent& sdk) { return sdk.Status(); };
            Log::Info("Google Mobile Ads consent updated: {}",
                      EnumName(Sdk::Ask<UserConsent>("Status", ConsentStatus::Unknown, status)));
        }
        // Reached after an error as well, since the game must resume even when consent could not
        // be gathered.
        InitializeGoogleMobileAds();
    };
    _consentController->GatherConsent({this, onComplete});
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    if (!_isDidResumeGame) {
        _isDidResumeGame = true;
        Time::SetScale(1);
    }
    // Having a value means started (true) or starting (false); only an empty state goes on.
    if (_isInitialized().has_value()) return;
    AdsManager::Instance().Init();
    // Set before the call, so that an answer given during Initialize is not overwritten.
    _isInitialized() = false;
    Log::Info("Google Mobile Ads Initializing.");
    const auto start = [this](AdNetwork& sdk) { sdk.Initialize({this, &GoogleMobileAdsController::OnInitialized}); };
    // A call that threw is reported as a start without adapters, which OnInitialized treats as
    // failure.
    if (!Sdk::Try<AdNetwork>("Initialize", start)) OnInitialized(std::nullopt);
}

void GoogleMobileAdsController::OnInitialized(const std::optional<AdNetwork::AdapterStates>& adapters) {
    if (!adapters) {
        Log::Error("Google Mobile Ads initialization failed.");
        // Emptied so that a later call may try again; nothing is retried from here. If the early
        // start fails before consent ends, for example, the completion of consent tries once more.
        return _isInitialized().reset();
    }
    for (const auto& [name, state] : *adapters) Log::Info("Adapter {} is {}", name, state);
    Log::Info("Google Mobile Ads initialization complete.");
    _isInitialized() = true;
    AdmobManager::Instance().Init();
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    const auto onComplete = [](const AdError& error) {
        if (error) return Log::Error("Failed to show consent privacy form with error: {}", *error);
        Log::Info("Privacy form opened successfully.");
    };
    _consentController->ShowPrivacyOptionsForm({this, onComplete});
}

void GoogleMobileAdsController::OpenAdInspector() {
    Log::Info("Opening ad Inspector.");
    const auto onComplete = [](const AdError& error) {
        if (error) return Log::Error("Ad Inspector failed to open with error: {}", *error);
        Log::Info("Ad Inspector opened successfully.");
    };
    const auto open = [&](AdNetwork& sdk) { sdk.OpenAdInspector({this, onComplete}); };
    // The completion is run by hand, because a call that threw will not run it.
    if (!Sdk::Try<AdNetwork>("OpenAdInspector", open)) onComplete(AdmobEvents::FailedCall);
}

}  // namespace Brenu::GoogleMobileAds
