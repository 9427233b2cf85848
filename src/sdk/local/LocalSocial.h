#pragma once

#include "sdk/SocialSdk.h"

class ServicesFile;

// Writes an activation to the log.
class LocalSocial : public SocialSdk, public Entity {
public:
    explicit LocalSocial(ServicesFile& file);

    bool IsInitialized() const override { return isInitialized; }
    void Init(Callback<> onDone, Callback<bool> onGameShown) override;
    void ActivateApp() override;

private:
    float delay, coverSeconds;
    bool fails;
    bool isInitialized = false;
};
