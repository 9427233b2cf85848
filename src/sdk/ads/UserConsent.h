#pragma once

#include <string>
#include <vector>

#include "sdk/ads/AdNetwork.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, Regulated, Unregulated };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

// The ad network's user-consent SDK. It keeps the player's answer between launches, and calls back on a later frame.
class UserConsent {
public:
    static constexpr const char* ServiceName = "consent";

    using Completion = Callback<const AdError&>;

    virtual ~UserConsent() = default;

    // Finds out whether this player must be asked.
    virtual void Update(const ConsentRequest& request, Completion onComplete) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    // These two complete when their form is closed, or cannot be shown.
    virtual void LoadAndShowConsentFormIfRequired(Completion onComplete) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onComplete) = 0;
    virtual void Reset() = 0;
};
