#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "beats/TurnClock.h"
#include "beats/VunkelIconSO.h"
#include "engine/tween/Tween.h"
#include "framework/catalogues/ModeType.h"
#include "library/MonoSingleton.h"
#include "library/events/EventChannels.h"

class Canvas;
class ScreenSelectLevelPaint;
class Template;

namespace VunkelBeats {

class VunkelIcon;
class VunkelPosition;

// A cast, and how the empty slots of its stage behave.
struct Mode {
    void Describe(Fields& fields);

    AssetRef<Sprite> Background;
    // Animations of an empty slot: under a dragged icon, at rest, and once when its character has been removed.
    std::string Awake, Sleep, Replace;
    // In the bar's order.
    std::vector<AssetRef<VunkelIconSO>> VunkelIconsSO;
    // The theme whose levels unlock the characters.
    ModeType Theme = ModeType::TOLVANE;
};

// Runs the stage: it fills the bar, knows the occupied slots, and signals the turns that keep their loops together.
class GameController : public MyLib::MonoSingleton<GameController> {
public:
    void Describe(Fields& fields) override;

    // The unlocked characters, then a placeholder for each locked one. The first placeholder opens the level grid.
    void CreateVunkelIcon(const Template& vunkelIconPref, Object& parent, Canvas& raycaster);
    void ShowScreenSelectLevel();

    // The icons' callbacks. A drag ends with the slot that took the character, or null.
    void SelectIcon(VunkelIcon& curVunkelIcon);
    void OnVunkelDragged();
    void UnSelectIcon(VunkelPosition* vunkelPosition);

    void ActiveVunkelPosition(VunkelPosition* vunkelPosition);
    void DeActiveVunkelPosition(VunkelPosition& vunkelPosition);
    // Stops the clock and empties every slot.
    void ResetState();

    // A pause holds the countdown and silences the slots. The turns go on, so that the loops come back in phase.
    void PauseGame(bool isPause) const;
    void ChangeGameState(bool state) { _isPause = state; }

    // Until the first drag ever.
    static bool IsFirstTime();
    static void SetIsFirstTime(bool isFirstTime);
    float PlayTimePerTurn() const { return _playTimePerTurn; }
    bool IsPlaying() const { return _isPlaying; }
    // Seconds since the first turn began, while it is playing.
    double PlayTime() const { return clock.Now(); }
    // In the order in which they were filled.
    const std::vector<Ref<VunkelPosition>>& VunkelPositions() const { return vunkelPositions; }
    // The first icon that the pointer entered since the last drag.
    Ref<VunkelIcon> CurVunkelIcon() const { return curVunkelIcon; }
    const Mode& CurMode() const { return _modes.at(0); }

    // With `None` at the start of each turn, and with `Half` halfway through.
    CallbackList<EnumSoundType> OnPlaySound;
    // With the seconds left in the turn.
    CallbackList<float> OnCountdown;

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnFrame() override;
    void OnDisable() override;

    void UnlockEarnedCharacters() const;
    const AudioSource* LongestLoop() const;
    void StartClock();
    void StopClock();
    // One turn, from the time at which it was due; it starts the next.
    Routine IE_Play(double start);
    // Runs the action after so long on the turn clock, unless it is cancelled.
    Routine TaskDelay(Callback<> action, double time, std::stop_source tokenSource);
    void Signal(EnumSoundType soundType, double due) const;

    std::vector<Mode> _modes;
    Ref<ScreenSelectLevelPaint> _screenSelectLevel;
    float _playTimePerTurn = 0;
    AssetRef<MyLib::BoolEventChannelSO> _onPause, _onDrag;

    std::vector<Ref<VunkelPosition>> vunkelPositions;
    Ref<VunkelIcon> curVunkelIcon;
    TurnClock clock;
    Tween pendingStart;
    std::stop_source _tokenSource;
    bool _isPlaying = false, _isPause = false, _isReset = false, _isDrag = false;
};

}  // namespace VunkelBeats
