/*
 * Starts Android's Wi-Fi settings activity through the Java bridge; a std::exception thrown on the
 * way ends here and does not reach the caller.
 */
#include "services/offline/WifiSettings.h"

#include "sdk/Java.h"

void OpenWifiSettings() {
    try {
        const JavaObject activity = Java::CurrentActivity();
        const JavaObject intent = JavaClass("android.content.Intent").New({"android.settings.WIFI_SETTINGS"});
        activity.Call("startActivity", {intent});
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}
