#pragma once

#include <string>
#include <vector>

#include "beats/VunkelIconSO.h"
#include "engine/ui/PointerEvents.h"
#include "library/MyMonoBehaviour.h"
#include "library/events/EventChannels.h"

class AudioSource;
class Button;
class ClipPlayer;
class Skeleton;
class Toggle;

namespace VunkelBeats {

class GameController;
class VunkelIcon;

// A slot of the stage. Empty, it shows a sleeper; occupied, it plays its character's loop from the next turn signal
// on. A muted loop runs on unheard, so that it comes back in phase.
class VunkelPosition : public MyLib::MyMonoBehaviour, public PressHandler {
public:
    void Describe(Fields& fields) override;

    // Puts the icon's character on it, or with null empties it. One who stands here goes back to the bar.
    void Init(VunkelIcon* icon);
    // Sends back the character who stands here, and answers whether there was one.
    bool CheckExisIcon();
    // Before a replacement: forgets its mute, and if it solos, everyone's.
    void ResetAll();
    // The character leaves, with its loop stopped and unmuted.
    void DeActive();

    void PlaySound(EnumSoundType soundType);
    // For a turn signal that came too late to restart the loops: a character who still waits falls in with the leader,
    // which has gone this many seconds past the turn.
    void FallIn(EnumSoundType soundType, const AudioSource& leader, float lateness);
    void Pause(bool isPause);
    void Mute(bool hadMuted);
    // Makes what the on-off toggle shows the player's choice.
    void MuteSaveState();
    void PlayOnly(bool hadPlayOnly, bool isSaveState);

    // A dragged icon has come over it, or has left it.
    void FoundIt();
    void Exit();
    // A tap on the character itself removes it.
    void OnPointerClick(const PointerEvent& event) override;

    // Empty while the slot is.
    const AssetRef<VunkelIconSO>& Character() const { return character; }
    // Null until the character has joined in.
    const AudioSource* PlayingLoop() const;
    // By the player, or by another's solo.
    bool IsMuted() const;
    // By the player.
    bool MuteState() const { return muteState; }
    // A soloist who is muted keeps `PlayOnlyState`, while the toggle that `HadPlayOnly` reads shows off.
    bool PlayOnlyState() const { return playOnlyState; }
    bool HadPlayOnly() const;
    // Empty, and under a dragged icon.
    bool IsAwake() const;

    CallbackList<VunkelPosition&> OnDeActive;

private:
    void InitInstance() override;
    void OnFirstFrame() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnDestroy() override;
    Routine Begin();

    void ShowSleeper();
    void ShowCharacter(bool isReplacement);
    void ReloadSkeletonDataAsset(const AssetRef<SkeletonData>& data);
    // Leaves it alone if it is that which plays already.
    void Loop(const std::string& animation);
    void PlayOnce(const std::string& animation, void (VunkelPosition::*then)());
    void OnAnimationComplete();
    void IdleDefault();
    Routine RandomIdle();
    bool Concerns(EnumSoundType soundType) const;
    void Dance();

    void SetOnClick_RemoveBtn();
    void SetOnClick_OnOffBtn();
    void SetOnClick_PlayOnlyBtn();
    void Remove();
    void OnClick_OnOff();
    void OnClick_PlayOnly();
    // Ends the other slots' solos. With `isSolo` it mutes them all; without, only those that the player muted.
    void MuteOthers(bool isSolo);
    std::vector<Ref<VunkelPosition>> Others() const;

    Ref<Object> _model, _buttons;
    // With the clips "Active", for an arrival, and "Drag", for a departure.
    Ref<ClipPlayer> _anim;
    // The sleeper.
    AssetRef<VunkelIconSO> _vunkelIconSODefault;
    std::vector<std::string> _idelAnims;
    Ref<Skeleton> _skeletonGraphic;
    Ref<Toggle> _onOffToggle, _playOnlyToggle;
    Ref<Button> _onOffBtn, _playOnlyBtn, _removeBtn;
    AssetRef<MyLib::BoolEventChannelSO> _onPause;

    Ref<VunkelIcon> _icon;
    // The icon's. The loop outlives the scene, and must be stopped even if the icon is destroyed first.
    AssetRef<VunkelIconSO> character;
    Ref<GameController> _gameController;
    bool _isPlaying = false;
    bool muteState = false, playOnlyState = false;
};

}  // namespace VunkelBeats
