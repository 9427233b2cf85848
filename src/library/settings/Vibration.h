#pragma once

#include <cstdint>
#include <vector>

// Drives Android's vibrator service, and elsewhere the device's rumble.
namespace MyLib::Vibration {

// On until it is written.
bool IsVibrateEnable();
void SetIsVibrateEnable(bool isEnabled);

// These three do nothing while vibration is switched off.
void Vibrate();
void Vibrate(std::int64_t milliseconds);
// Waits and vibrations in turn, in milliseconds; `repeat` is the position to loop from, or -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void Cancel();

inline bool HasVibrator() { return true; }
inline bool isAndroid() { return true; }

}  // namespace MyLib::Vibration
