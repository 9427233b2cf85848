#pragma once

#include "engine/assets/ActionList.h"

namespace Brenu::GoogleMobileAds {

class ButtonPrivacyOption;

// Shows a privacy-options button only while the form is required. It must not sit on the button's own object.
class ButtonPrivacyOptionChecker : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateStatusButton();

private:
    void OnCreate() override { UpdateStatusButton(); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<ButtonPrivacyOption> _buttonPrivacyOption;
    ActionList _onButtonStatusOn, _onButtonStatusOff;
};

}  // namespace Brenu::GoogleMobileAds
