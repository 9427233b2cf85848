#pragma once

#include <string>

#include "sdk/Java.h"
#include "services/Service.h"

// The game's side of the native full-screen ad, which a Java component draws. The game is silent while it shows.
class NativeInterController : public Service<NativeInterController>, public JavaMessageHandler {
public:
    static bool IsAndroidPlatform() { return Java::IsAndroid(); }

    // Only keeps the identifier, unless it is empty.
    void SetAdUnitAndPreload(const std::string& adUnitId);
    void PreloadAd() { Load("preloadAd"); }
    void LoadAndShowAd() { Load("loadandshowAd"); }
    bool IsAdReady() const;
    void ShowAd();
    // Takes an `AdEventData`.
    void OnAdEvent(const std::string& json);
    void OnJavaMessage(const std::string& message, const std::string& text) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUpJava();
    bool CanCallJava() const { return _adManagerInstance && _currentActivity; }
    void OnFetchDone();
    void Load(const std::string& method);

    // Both are null off Android.
    JavaObject _currentActivity, _adManagerInstance;
    std::string _adUnitId;
};
