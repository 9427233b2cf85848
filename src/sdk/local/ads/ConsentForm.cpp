/*
 * Connects both buttons of the form to one answer: a press destroys the form's object, then calls
 * onAnswer with true for accept, false for decline.
 */
#include "sdk/local/ads/ConsentForm.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

void ConsentForm::Describe(Fields& fields) {
    fields.Required("btnAccept", btnAccept);
    fields.Required("btnDecline", btnDecline);
}

void ConsentForm::OnCreate() {
    btnAccept->onClick.Add(this, [this] { Answer(true); });
    btnDecline->onClick.Add(this, [this] { Answer(false); });
}

void ConsentForm::Answer(bool isAllowed) {
    GetObject().Destroy();
    onAnswer(isAllowed);
}
