#pragma once

#include "screens/manager/PopupBase.h"
#include "screens/manager/ScreenBase.h"

// The smallest round of a game: home, play, and a win or a loss. Content binds buttons to the handlers by their names.

class ScreenHome : public ScreenBase {
public:
    void Describe(Fields& fields) override;

    void OnBtnPlayClick();
};

class PopupWin : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void OnBtnNextClick();
};

class PopupLose : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void OnBtnReplayClick() { OnHide(); }
    void OnBtnHomeClick();
};

// An empty screen.
class ScreenIngameAlphabet : public ScreenBase {};
