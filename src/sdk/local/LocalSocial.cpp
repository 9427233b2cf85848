/*
 * Plays a social SDK from the "social" keys: Init posts its answers to the mailbox after the
 * configured delay, and the public methods check the outage switch first.
 */
#include "sdk/local/LocalSocial.h"

#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"

LocalSocial::LocalSocial(ServicesFile& file)
    : outage(file, "social", "social"),
      delay(file.GetSeconds("social.delay")),
      coverSeconds(file.GetSeconds("social.cover_seconds")),
      fails(file.Get("social.fails", false)) {}

bool LocalSocial::IsInitialized() const {
    outage.Check();
    return isInitialized;
}

void LocalSocial::Init(Callback<> onDone, Callback<bool> onGameShown) {
    outage.Check();
    Mailbox::Post({this, [this] { isInitialized = !fails; }}, delay);
    // Posted even when `fails` is set, so a caller learns of a failed start only from
    // IsInitialized.
    Mailbox::Post(std::move(onDone), delay);
    // With a delay of 1 and a cover of 2, onGameShown gets false after 1 second and true after 3.
    if (coverSeconds == 0) return;
    Mailbox::Post({this, [onGameShown] { onGameShown(false); }}, delay);
    Mailbox::Post({this, [onGameShown] { onGameShown(true); }}, delay + coverSeconds);
}

void LocalSocial::ActivateApp() {
    outage.Check();
    Log::Info("[Social] App activated");
}
