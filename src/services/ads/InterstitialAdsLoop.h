#pragma once

#include "engine/core/Component.h"

// Asks for one interstitial, a set time after its latest restart. `AdsManager::InterstitialLoop` leads to it.
class InterstitialAdsLoop : public Component {
public:
    // Restarts the wait.
    void Show();

private:
    Routine IE_Show();
};
