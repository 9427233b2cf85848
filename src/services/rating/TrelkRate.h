#pragma once

#include "engine/assets/Template.h"

// Makes a rating prompt and shows it, whatever the prompt's own conditions say.
class TrelkRate : public Component {
public:
    void Describe(Fields& fields) override;
    void CallRatePopup();

private:
    Template ratePopup;
    Ref<Object> canvasTrans;
};
