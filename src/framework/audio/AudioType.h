/*
 * Numbers the sounds by which clips are looked up. Counting starts at 1, so a value-initialised
 * `AudioType{}` is 0 and equals none of them.
 */
#pragma once

// The named sounds.
enum class AudioType {
    BG_MUSIC = 1,
    CLICK,
    Praise,
    Complete,
    DrawPaint,
    ChooseColor,
    ChoosePen,
    ClickButtonDone,
    ClickUi,
    CompletedLevel,
    ConfettiEndLevel,
    DrawingSound,
    EndLine,
    LoadingProgressReward,
    PaintingSound,
    RewardPen,
    ShowButtonStickDone,
    Stick,
    UiIntro,
    UnlockItem,
};
