#pragma once

#include "engine/core/Callback.h"

// The social network's SDK.
class SocialSdk {
public:
    static constexpr const char* ServiceName = "social";

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onGameShown` hears false when the SDK covers the game, and true when it has gone again.
    virtual void Init(Callback<> onDone, Callback<bool> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};
