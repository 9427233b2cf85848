/*
 * Sends vibrate and cancel calls to one Java vibrator object, shared through an `AppSlot`. The
 * three `Vibrate` forms differ only in the arguments they pass, and go through one check of the
 * stored switch.
 */
#include "library/settings/Vibration.h"

#include "engine/core/AppSlot.h"
#include "library/PrefManager.h"
#include "sdk/Java.h"

namespace MyLib::Vibration {

namespace {

constexpr const char* EnabledKey = "Vibration";

// Fetched at the first use.
struct Handle {
    JavaObject vibrator = Java::Vibrator();
};

void CallVibrate(const JavaArguments& arguments) {
    if (IsVibrateEnable()) AppSlot<Handle>().vibrator.Call("vibrate", arguments);
}

}  // namespace

bool IsVibrateEnable() { return PrefManager::GetBool(EnabledKey, true); }
void SetIsVibrateEnable(bool isEnabled) { PrefManager::SetBool(EnabledKey, isEnabled); }

void Vibrate() { CallVibrate({}); }
void Vibrate(std::int64_t milliseconds) { CallVibrate({milliseconds}); }
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) { CallVibrate({pattern, repeat}); }
// Does not ask the switch, so a vibration that began before it was turned off can still be
// cancelled.
void Cancel() { AppSlot<Handle>().vibrator.Call("cancel"); }

}  // namespace MyLib::Vibration
