/*
 * Starts the social SDK when the component is created, or only reports the app as active if the
 * SDK already runs. A finished start and one that threw both end in InitCallback.
 */
#include "services/social/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Sdk.h"
#include "sdk/SocialSdk.h"

namespace {

bool IsInitialized() {
    return Sdk::Ask<SocialSdk>("IsInitialized", false, [](const SocialSdk& sdk) { return sdk.IsInitialized(); });
}

void ActivateApp() {
    Sdk::Try<SocialSdk>("ActivateApp", [](SocialSdk& sdk) { sdk.ActivateApp(); });
}

}  // namespace

void FacebookManager::OnCreate() {
    if (IsInitialized()) return ActivateApp();
    const auto init = [this](SocialSdk& sdk) {
        sdk.Init({this, &FacebookManager::InitCallback}, {this, &FacebookManager::OnGameShown});
    };
    // A start whose call threw is one that has failed.
    if (!Sdk::Try<SocialSdk>("Init", init)) InitCallback();
}

// Asks the SDK for the outcome, since this runs after a failed start as well as a good one.
void FacebookManager::InitCallback() {
    if (IsInitialized()) return ActivateApp();
    Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnGameShown(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
