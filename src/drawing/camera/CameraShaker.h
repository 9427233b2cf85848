#pragma once

#include "framework/MonoSingleton.h"

// Shakes its own object, and so a camera on it or below it.
class CameraShaker : public MonoSingleton<CameraShaker> {
public:
    static void Shake(float duration, float strength) { Instance().OnShake(duration, strength); }

private:
    void OnShake(float duration, float strength);
};
