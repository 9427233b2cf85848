/*
 * Plays a consent SDK whose status and choice live in the save file, so they last from one run to
 * the next. Update derives the status from the configured need, the form methods open a form when
 * the status calls for one, and the answer is saved before the completion is posted. One form can
 * be open at a time.
 */
#include "sdk/local/ads/LocalConsent.h"

#include "engine/assets/Template.h"
#include "engine/core/Mailbox.h"
#include "engine/storage/Storage.h"
#include "sdk/local/ServicesFile.h"
#include "sdk/local/ads/ConsentForm.h"

namespace {

constexpr const char* StatusKey = "LocalConsent_Status";
constexpr const char* IsPersonalisedKey = "LocalConsent_IsPersonalised";

void SetStatus(ConsentStatus status) { SaveFile().SetString(StatusKey, EnumName(status)); }

}  // namespace

LocalConsent::LocalConsent(ServicesFile& file)
    : outage(file, "consent_form", "consent"),
      need(file.Get("consent", Need::NotRequired)),
      delay(file.GetSeconds("consent_form.delay")),
      formsFail(file.Get("consent_form.fails", false)) {}

void LocalConsent::Update(const ConsentRequest&, Completion onComplete) {
    outage.Check();
    const auto answer = [this, onComplete] {
        // Leaves the saved status alone, so consent from an earlier run still lets CanRequestAds
        // answer true.
        if (need == Need::Error) return onComplete("The consent service cannot be reached.");
        if (need == Need::NotRequired) {
            SetStatus(ConsentStatus::NotRequired);
        } else if (Status() != ConsentStatus::Obtained) {
            // Replaces Unknown or an earlier NotRequired. Obtained is kept, so a player who has
            // answered is not asked again.
            SetStatus(ConsentStatus::Required);
        }
        onComplete(std::nullopt);
    };
    Mailbox::Post({this, answer}, delay);
}

ConsentStatus LocalConsent::Status() const {
    outage.Check();
    // A missing or unreadable name gives Unknown, which allows no ads and requires no form.
    return EnumFromName<ConsentStatus>(SaveFile().GetString(StatusKey)).value_or(ConsentStatus::Unknown);
}

bool LocalConsent::CanRequestAds() const {
    outage.Check();
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

bool LocalConsent::IsPrivacyOptionsRequired() const {
    outage.Check();
    return Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained;
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Completion onComplete) {
    outage.Check();
    if (Status() != ConsentStatus::Required) return Complete(onComplete);
    OpenForm("templates/ads/consent-form.json", onComplete);
}

void LocalConsent::ShowPrivacyOptionsForm(Completion onComplete) {
    outage.Check();
    if (!IsPrivacyOptionsRequired()) return Complete(onComplete, "No privacy options are required.");
    const Object* opened = OpenForm("templates/ads/privacy-form.json", onComplete);
    if (!opened) return;
    // Marks the choice saved last, so that the form opens with it visible.
    const bool isPersonalised = SaveFile().GetBool(IsPersonalisedKey);
    opened->Find(isPersonalised ? "Accept" : "Decline")->Find("Chosen")->SetActive(true);
}

void LocalConsent::Reset() {
    outage.Check();
    SaveFile().DeleteKey(StatusKey);
    SaveFile().DeleteKey(IsPersonalisedKey);
}

// Posts the answer, so that a caller never gets it before its own call has returned.
void LocalConsent::Complete(Completion onComplete, AdError error) {
    Mailbox::Post({this, [onComplete, error] { onComplete(error); }});
}

Object* LocalConsent::OpenForm(const std::string& templatePath, Completion onComplete) {
    // Covers both the configured failure and a form that is still open. The error is posted from
    // here, so a caller that gets null has nothing left to report.
    if (formsFail || form) {
        Complete(onComplete, "The form could not be shown.");
        return nullptr;
    }
    form = Instantiate(Template(templatePath));
    form->KeepAcrossScenes();
    const auto onAnswer = [this, onComplete](bool isAllowed) {
        // A refusal is an answer too: after either button the status is Obtained and ads may be
        // requested. Only the saved flag tells the two apart.
        SetStatus(ConsentStatus::Obtained);
        SaveFile().SetBool(IsPersonalisedKey, isAllowed);
        Complete(onComplete);
    };
    form->Require<ConsentForm>().onAnswer = {this, onAnswer};
    return form.Get();
}
