/*
 * Ties a full-screen native ad, drawn by a Java component, to the game. Creation fetches the Java
 * activity and ad manager, a finished remote fetch supplies the ad unit, and the load calls pass
 * it on to Java. Java answers through OnJavaMessage, whose ad events pause and resume the game's
 * audio. Where the Java side is absent the manager handle is null, and the calls to it are
 * skipped.
 */
#include "services/ads/native/NativeInterController.h"

#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/ads/native/AdEventData.h"
#include "services/remote/RemoteConfigControl.h"

void NativeInterController::OnCreate() {
    // A duplicate leaves before SetUpJava, so its handles stay null and its OnDestroy does not
    // call destroy on the ad manager that the first instance uses.
    if (HasInstance()) return GetObject().Destroy();
    BecomeInstance();
    if (IsAndroidPlatform()) SetUpJava();
}

void NativeInterController::SetUpJava() {
    try {
        _currentActivity = Java::CurrentActivity();
        const JavaClass type("com.example.nativefullscreen.NativeAdFullScreen");
        _adManagerInstance = type.CallStatic("getInstance").As<JavaObject>();
        if (_adManagerInstance) _adManagerInstance.Call("setupAdView", {_currentActivity});
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize Android components for ads: {}", error.what());
        // Also reached when setupAdView throws after the handle was set; clearing it makes
        // CanCallJava and IsAdReady false from then on.
        _adManagerInstance = {};
    }
}

void NativeInterController::OnEnable() {
    RemoteConfigControl::OnFetchDone().Add(this, &NativeInterController::OnFetchDone);
}

void NativeInterController::OnDisable() {
    RemoteConfigControl::OnFetchDone().Remove(this, &NativeInterController::OnFetchDone);
}

void NativeInterController::OnDestroy() {
    if (CanCallJava()) _adManagerInstance.Call("destroy", {_currentActivity});
}

void NativeInterController::OnFetchDone() {
    SetAdUnitAndPreload(RemoteValue(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID).AsString());
}

void NativeInterController::SetAdUnitAndPreload(const std::string& adUnitId) {
    // An empty value keeps the identifier from an earlier fetch.
    if (adUnitId.empty()) return Log::Warning("Ad Unit ID is null or empty. Ads will not be loaded.");
    _adUnitId = adUnitId;
}

void NativeInterController::Load(const std::string& method) {
    if (!CanCallJava()) return;
    if (_adUnitId.empty()) return Log::Warning("Ad Unit ID is not set. Call SetAdUnitAndPreload first.");
    _adManagerInstance.Call(method, {_currentActivity, _adUnitId});
}

bool NativeInterController::IsAdReady() const {
    return _adManagerInstance && _adManagerInstance.Call("isAdReady").As<bool>();
}

void NativeInterController::ShowAd() {
    if (CanCallJava()) _adManagerInstance.Call("showAd", {_currentActivity});
}

void NativeInterController::OnJavaMessage(const std::string& message, const std::string& text) {
    if (message == AdEventData::Message) OnAdEvent(text);
}

void NativeInterController::OnAdEvent(const std::string& json) {
    Log::Info("[NativeInterController] OnAdEvent: {}", json);
    try {
        const std::string eventName = FromJson<AdEventData>(json).eventName;
        // Events with other names leave the audio as it is, and so does malformed JSON, which is
        // only logged.
        if (eventName == "showAd") Audio::SetPaused(true);
        if (eventName == "hideAd") Audio::SetPaused(false);
    } catch (const std::exception& error) {
        Log::Error("[NativeInterController] Failed to parse ad event JSON: {}", error.what());
    }
}
