/*
 * Closes a full-screen ad by its own button: it lifts the finger, waits until the countdown is
 * over and the button can be reached, then taps it.
 */
#include "Ads.h"

#include "Session.h"
#include "Targets.h"
#include "engine/ui/Button.h"
#include "sdk/local/ads/FullScreenCard.h"

bool CloseFullScreenAd(Session& session) {
    const Ref<FullScreenCard> card = FullScreenCard::Current();
    if (!card) return false;
    const Object& button = card->CloseButton().GetObject();
    session.Release();
    session.RunUntil("the ad to let itself be closed", [&] { return !card->IsCountingDown() && IsReachable(button); });
    session.Tap(ScreenPlace(button));
    // The game hears of it on the next frame.
    session.RunFrames();
    return true;
}
