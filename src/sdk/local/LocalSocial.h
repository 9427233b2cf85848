/*
 * Declares the local social service, which copies its settings in the constructor and keeps no
 * reference to the ServicesFile it reads them from.
 */
#pragma once

#include "sdk/SocialSdk.h"
#include "sdk/local/Outage.h"

class ServicesFile;

// Writes an activation to the log.
class LocalSocial : public SocialSdk, public Entity {
public:
    explicit LocalSocial(ServicesFile& file);

    bool IsInitialized() const override;
    void Init(Callback<> onDone, Callback<bool> onGameShown) override;
    void ActivateApp() override;

private:
    Outage outage;
    float delay, coverSeconds;
    bool fails;
    bool isInitialized = false;
};
