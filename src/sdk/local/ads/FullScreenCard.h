#pragma once

#include "engine/core/Component.h"

class Button;
class Image;
class Text;

// A full-screen ad as the local networks draw it: a house card that takes all input until the player closes it.
class FullScreenCard : public Component {
public:
    // Each comes on a later frame, in this order. The reward comes at the close, if the countdown has run out.
    struct Listeners {
        Callback<> onOpened, onClicked, onReward, onClosed;
    };

    // The one that shows, or null.
    static FullScreenCard* Current();
    // Answers false, and shows nothing, while another one shows.
    static bool Open(bool isRewarded, Listeners listeners);

    void Describe(Fields& fields) override;

    // Closing it now would forfeit a reward.
    bool IsCountingDown() const { return countdown.IsRunning(); }
    Button& CloseButton() const;

private:
    void OnCreate() override;
    Routine CountDown();
    void Close();

    Ref<Button> btnAd, btnClose;
    // Only a rewarded ad has these.
    Ref<Button> btnCollect;
    Ref<Object> waiting;
    Ref<Text> txtCountdown;
    Ref<Image> imgProgress;

    Listeners listeners;
    RoutineHandle countdown;
    bool hasEarnedReward = false;
};
