/*
 * Builds the local implementations from one services file and installs each behind its interface,
 * where Sdk::Get finds it. The file object lives only as long as this call.
 */
#include "sdk/local/LocalServices.h"

#include "engine/assets/Types.h"
#include "engine/core/Device.h"
#include "sdk/Sdk.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalAttribution.h"
#include "sdk/local/LocalNotifications.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "sdk/local/LocalSocial.h"
#include "sdk/local/ServicesFile.h"
#include "sdk/local/ads/LocalAds.h"
#include "sdk/local/java/AndroidClasses.h"
#include "sdk/local/java/LocalJavaBridge.h"
#include "sdk/local/store/LocalReview.h"
#include "sdk/local/store/LocalStoreLink.h"
#include "sdk/local/store/ReviewForm.h"

namespace {

enum class PlayedPlatform { Desktop, Android };

}  // namespace

void InstallLocalServices(const std::filesystem::path& servicesFile) {
    ServicesFile file(servicesFile);
    const bool isAndroid = file.Get("platform", PlayedPlatform::Desktop) == PlayedPlatform::Android;
    // Set before anything is installed, so that code run by the steps below already finds the
    // played platform.
    Device::Current().platform = isAndroid ? Platform::Android : Platform::Desktop;

    Types::Register<ReviewForm>();
    Sdk::Install<AnalyticsSdk, LocalAnalytics>(file);
    Sdk::Install<RemoteConfigSdk, LocalRemoteConfig>(file);
    Sdk::Install<AttributionSdk, LocalAttribution>(file);
    Sdk::Install<SocialSdk, LocalSocial>(file);
    Sdk::Install<NotificationSdk, LocalNotifications>(file);
    Sdk::Install<ReviewSdk, LocalReview>(file);
    Sdk::Install<StoreLink, LocalStoreLink>();
    // Kept as its concrete type, since the next two steps work on the bridge itself.
    auto& java = Sdk::Install<JavaBridge, LocalJavaBridge>(file);
    RegisterAndroidClasses(java);
    InstallLocalAds(file, java);

    // Has to stay last: the constructors above ask for their keys, and a key not yet asked for
    // could pass for an unknown one.
    file.RejectUnknownKeys();
}
