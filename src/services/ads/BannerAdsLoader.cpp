/*
 * Forwards enabling and disabling to the banner of `AdsManager`, and does nothing where no
 * instance exists.
 */
#include "services/ads/BannerAdsLoader.h"

#include "services/ads/AdsManager.h"

void BannerAdsLoader::OnEnable() {
    if (AdsManager::HasInstance()) AdsManager::Instance().ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager::HasInstance()) AdsManager::Instance().HideBanner();
}
