#pragma once

#include <string>

#include "sdk/Java.h"
#include "services/Service.h"

struct AdEventData;
class NativeBannerAdView;

// The game's side of the small native banner, which a Java component draws. Off Android it calls no Java.
class NativeBannerController : public Service<NativeBannerController>, public JavaMessageHandler {
public:
    static bool IsAndroidPlatform() { return Java::IsAndroid(); }

    void Describe(Fields& fields) override;

    void ShowNativeBanner();
    void HideNativeBanner();
    // Hands the remote values to the view and to the Java component.
    void UpdateNativeBannerSettings();
    // Takes an `AdEventData`.
    void OnAdEvent(const std::string& json);
    void OnJavaMessage(const std::string& message, const std::string& text) override;

    // Both are null off Android, and where the Java side could not be set up.
    JavaObject Activity, AdManager;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { UpdateNativeBannerSettings(); }
    void OnDisable() override;

    void SetUpJava();
    void OnAttributionDataProcessed(const std::string& mediaSource, bool isOrganic);
    static void Handle(const AdEventData& event);

    Ref<NativeBannerAdView> nativeBannerView;
    bool isPortrait = true;
    float adSizeWidth = 1;
};
