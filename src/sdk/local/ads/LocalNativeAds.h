#pragma once

#include <optional>

#include "sdk/local/ads/AdSupply.h"
#include "sdk/local/ads/HouseView.h"
#include "sdk/local/java/LocalJavaBridge.h"

// The Java component that draws the small native banner. Its section of the services file is "native_ads.banner".
class LocalNativeOverlay : public LocalJavaObject, public Entity {
public:
    static constexpr const char* ClassName = "com.example.admoblibrary.NativeAdOverlay";

    explicit LocalNativeOverlay(ServicesFile& file);

private:
    void Initialize(bool on, const std::string& cappingJson, const std::string& sizeJson);
    void Load(const std::string& adUnitId);
    void SetWanted(bool wanted);

    AdSupply supply;
    HouseView view{HouseView::Kind::NativeBanner};
    bool isOn = false, isWanted = false, isOrganic = true;
    float widthFraction = 1;
    // The least real seconds from one ad to the next.
    float organicCapping = 0, paidCapping = 0;
    std::optional<double> filledAt;
};

// The Java component that draws the native full-screen ad. Its section is "native_ads.full_screen".
class LocalNativeFullScreen : public LocalJavaObject, public Entity {
public:
    static constexpr const char* ClassName = "com.example.nativefullscreen.NativeAdFullScreen";

    explicit LocalNativeFullScreen(ServicesFile& file);

private:
    void Load(const std::string& adUnitId, bool thenShow);
    void Show();

    AdSupply supply;
    AdResult loaded = AdResult::NoFill;
};
