/*
 * Runs a star rating form: a click on a star sets the count and relights the row, and sending logs
 * that count. Sending and closing both end in Close, which destroys the form and notifies its
 * owner.
 */
#include "sdk/local/store/ReviewForm.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ReviewForm::Describe(Fields& fields) {
    fields.Required("stars", stars);
    fields.Required("litStar", litStar);
    fields.Required("unlitStar", unlitStar);
    fields.Required("btnSend", btnSend);
    fields.Required("btnClose", btnClose);
}

void ReviewForm::OnCreate() {
    // A launch waits for `onClosed`, so the form has to survive a change of scene.
    GetObject().KeepAcrossScenes();
    // Indexes start at 0 and ratings at 1, so the third star chooses 3.
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->onClick.Add(this, [this, i] { Choose(i + 1); });
    btnSend->onClick.Add(this, &ReviewForm::Send);
    btnClose->onClick.Add(this, &ReviewForm::Close);
    Choose(stars.size());
}

void ReviewForm::Choose(std::size_t count) {
    chosenCount = count;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->GetObject().Require<Image>().sprite = i < count ? litStar : unlitStar;
    }
}

void ReviewForm::Send() {
    Log::Info("[Store] Review of {} stars", chosenCount);
    Close();
}

void ReviewForm::Close() {
    GetObject().Destroy();
    onClosed();
}
