#pragma once

#include "engine/core/Component.h"

// Shows the mediation banner while it is enabled.
class BannerAdsLoader : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
