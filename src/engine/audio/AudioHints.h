#pragma once

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// What a source wishes of a mix with places, effects and a limited number of voices. Ours is flat stereo with none of
// the three, so they are kept but not heard.
struct AudioHints {
    // 0 is the highest.
    int priority = 128;
    float spatialBlend = 0, reverbZoneMix = 1, dopplerLevel = 1, spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1, maxDistance = 500;
    bool bypassEffects = false, bypassListenerEffects = false, bypassReverbZones = false;
    bool ignoreListenerVolume = false;
};
