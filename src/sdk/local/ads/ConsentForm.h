#pragma once

#include "engine/core/Component.h"

class Button;

// Asks whether ads may be personalised, and takes all input until it is answered.
class ConsentForm : public Component {
public:
    void Describe(Fields& fields) override;

    // With true for a yes. The form is gone afterwards.
    Callback<bool> onAnswer;

private:
    void OnCreate() override;
    void Answer(bool isAllowed);

    Ref<Button> btnAccept, btnDecline;
};
