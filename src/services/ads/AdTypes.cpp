/*
 * Registers the advertising components with the engine's type registry: the general ones first,
 * then those for AdMob, consent and native ads. RegisterServicesTypes calls it as its last step. A
 * new ad component has to be included and listed here before content can name it.
 */
#include "services/ads/AdTypes.h"

#include "engine/assets/Types.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerAdsLoader.h"
#include "services/ads/InterstitialAdsLoop.h"
#include "services/ads/LoadingAOA.h"
#include "services/ads/LoadingDancer.h"
#include "services/ads/MrecBannerController.h"
#include "services/ads/MrecDodger.h"
#include "services/ads/admob/AdmobAOAManager.h"
#include "services/ads/admob/AdmobBannerLoader.h"
#include "services/ads/admob/AdmobManager.h"
#include "services/ads/consent/ButtonPrivacyOption.h"
#include "services/ads/consent/ButtonPrivacyOptionChecker.h"
#include "services/ads/consent/GoogleMobileAdsConsentController.h"
#include "services/ads/consent/GoogleMobileAdsController.h"
#include "services/ads/native/NativeBannerAdView.h"
#include "services/ads/native/NativeBannerController.h"
#include "services/ads/native/NativeInterController.h"

void RegisterAdTypes() {
    using namespace Brenu::GoogleMobileAds;
    // The lists name some types without their namespace, which the directive above allows. It
    // stays inside the function so that the rest of the file is unaffected.
    Types::Register<AdsManager, BannerAdsLoader, InterstitialAdsLoop, LoadingAOA, LoadingDancer, MrecBannerController,
                    MrecDodger>();
    Types::Register<AdmobAOAManager, AdmobBannerLoader, AdmobManager>();
    Types::Register<ButtonPrivacyOption, ButtonPrivacyOptionChecker, GoogleMobileAdsConsentController,
                    GoogleMobileAdsController>();
    Types::Register<NativeBannerAdView, NativeBannerController, NativeInterController>();
}
