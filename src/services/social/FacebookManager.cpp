#include "services/social/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Sdk.h"
#include "sdk/SocialSdk.h"

void FacebookManager::OnCreate() {
    auto& social = Sdk::Get<SocialSdk>();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Init({this, &FacebookManager::InitCallback}, {this, &FacebookManager::OnGameShown});
}

void FacebookManager::InitCallback() {
    auto& social = Sdk::Get<SocialSdk>();
    if (social.IsInitialized()) return social.ActivateApp();
    Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnGameShown(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
