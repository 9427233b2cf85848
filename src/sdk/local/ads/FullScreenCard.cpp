/*
 * Shows one full-screen card at a time and reports its life to the listeners through the mailbox.
 * Open fills the app slot, and Close empties it and destroys the card. For a rewarded card a
 * countdown runs in between, and only its end makes Close post the reward.
 */
#include "sdk/local/ads/FullScreenCard.h"

#include "engine/assets/Template.h"
#include "engine/core/AppSlot.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int CountdownSeconds = 3;

}  // namespace

FullScreenCard* FullScreenCard::Current() { return AppSlot<Ref<FullScreenCard>>().Get(); }

bool FullScreenCard::Open(bool isRewarded, Listeners listeners) {
    if (Current()) return false;
    const Template source(isRewarded ? "templates/ads/rewarded.json" : "templates/ads/full-screen.json");
    auto& card = Instantiate<FullScreenCard>(source);
    card.GetObject().KeepAcrossScenes();
    card.listeners = std::move(listeners);
    AppSlot<Ref<FullScreenCard>>() = card;
    // CountDown uses the optional parts without testing them, so it may start only on the rewarded
    // template.
    if (isRewarded) card.countdown = card.Start(card.CountDown());
    // A finger that is down would go on drawing behind the card.
    if (Pointer::IsHeld()) AppSlot<Pointer>().QueueRelease(Pointer::Position());
    Mailbox::Post(card.listeners.onOpened);
    return true;
}

void FullScreenCard::Describe(Fields& fields) {
    fields.Required("btnAd", btnAd);
    fields.Required("btnClose", btnClose);
    fields.Optional("btnCollect", btnCollect);
    fields.Optional("waiting", waiting);
    fields.Optional("txtCountdown", txtCountdown);
    fields.Optional("imgProgress", imgProgress);
}

Button& FullScreenCard::CloseButton() const { return *btnClose; }

void FullScreenCard::OnCreate() {
    btnAd->onClick.Add(this, [this] { Mailbox::Post(listeners.onClicked); });
    btnClose->onClick.Add(this, &FullScreenCard::Close);
    if (btnCollect) btnCollect->onClick.Add(this, &FullScreenCard::Close);
}

Routine FullScreenCard::CountDown() {
    // Linear and on the real clock, to keep step with the numbers below: 3, 2, 1, one real second
    // each.
    imgProgress->Fill(1, CountdownSeconds).SetEase(Ease::Linear).SetClock(Clock::Real);
    for (int left = CountdownSeconds; left > 0; --left) {
        txtCountdown->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    hasEarnedReward = true;
    waiting->SetActive(false);
    btnCollect->GetObject().SetActive(true);
}

void FullScreenCard::Close() {
    // Closing during the countdown leaves this false, so onClosed comes alone. The reward is
    // posted first to reach the listener before the close.
    if (hasEarnedReward) Mailbox::Post(listeners.onReward);
    Mailbox::Post(listeners.onClosed);
    // Emptied here, so that a new card can open without waiting for this object to go.
    AppSlot<Ref<FullScreenCard>>() = nullptr;
    GetObject().Destroy();
}
