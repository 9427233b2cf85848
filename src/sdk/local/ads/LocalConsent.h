#pragma once

#include "sdk/ads/UserConsent.h"
#include "sdk/local/Outage.h"

class Object;
class ServicesFile;

// The consent SDK, with forms of our own. Either answer lets ads be requested; both it and the status are saved.
// Its keys in the services file are "consent" and "consent_form".
class LocalConsent : public UserConsent, public Entity {
public:
    explicit LocalConsent(ServicesFile& file);

    void Update(const ConsentRequest& request, Completion onComplete) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool IsPrivacyOptionsRequired() const override;
    void LoadAndShowConsentFormIfRequired(Completion onComplete) override;
    void ShowPrivacyOptionsForm(Completion onComplete) override;
    void Reset() override;

private:
    enum class Need { NotRequired, Required, Error };

    void Complete(Completion onComplete, AdError error = std::nullopt);
    Object* OpenForm(const std::string& templatePath, Completion onComplete);

    Outage outage;
    Need need;
    float delay;
    bool formsFail;
    Ref<Object> form;
};
