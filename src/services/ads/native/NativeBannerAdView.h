#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdRules.h"

class JavaObject;

// Asks for a fresh native banner at an interval of game time while its object is active, and keeps to that schedule
// when it is hidden and shown again.
class NativeBannerAdView : public Component {
public:
    void Init(std::string adUnitID, std::int64_t bannerNativeRefreshTime);
    void RequestNativeAd();

private:
    static const JavaObject& Activity();
    static const JavaObject& AdManager();

    void OnEnable() override { Start(IE_Request()); }
    Routine IE_Request();
    float Interval() const;

    float _timeRequestNative = AdRules::LongAgo;
    std::string _adUnitID;
    std::int64_t _bannerNativeRefreshTime = 0;
};
