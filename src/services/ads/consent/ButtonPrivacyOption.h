#pragma once

#include "engine/core/Component.h"

class Button;

namespace Brenu::GoogleMobileAds {

// Makes the button of its object open the privacy-options form.
class ButtonPrivacyOption : public Component {
private:
    void OnCreate() override;

    Ref<Button> _btn;
};

}  // namespace Brenu::GoogleMobileAds
