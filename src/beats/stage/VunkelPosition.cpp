/*
 * Runs one slot of the stage, where `character` decides between sleeper and performer. A dropped
 * icon arrives through Init, which subscribes to the controller's OnPlaySound; that signal starts
 * the loop and the dance, and DeActive undoes it all. The two toggles hold what is in force now,
 * while muteState and playOnlyState hold what the player chose. Thus a solo can silence the others
 * and afterwards give each its own choice back.
 */
#include "beats/stage/VunkelPosition.h"

#include "beats/GameController.h"
#include "beats/bar/VunkelIcon.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/ui/Toggle.h"
#include "library/sound/SoundSO.h"

namespace VunkelBeats {

namespace {

constexpr const char* IdleAnimation = "idle";
constexpr const char* DanceAnimation = "action_all";
constexpr float ShortestIdleWait = 5, LongestIdleWait = 10;

}  // namespace

void VunkelPosition::Describe(Fields& fields) {
    fields.Optional("_model", _model);
    fields.Required("_buttons", _buttons);
    fields.Required("_anim", _anim);
    fields.Required("_vunkelIconSODefault", _vunkelIconSODefault);
    fields.Required("_idelAnims", _idelAnims);
    fields.Required("_skeletonGraphic", _skeletonGraphic);
    fields.Required("_onOffToggle", _onOffToggle);
    fields.Required("_playOnlyToggle", _playOnlyToggle);
    fields.Required("_onOffBtn", _onOffBtn);
    fields.Required("_playOnlyBtn", _playOnlyBtn);
    fields.Required("_removeBtn", _removeBtn);
    fields.Required("_onPause", _onPause);
}

void VunkelPosition::InitInstance() { _gameController = GameController::Instance(); }

void VunkelPosition::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    Start(Begin());
}

Routine VunkelPosition::Begin() {
    co_await EndOfFrame();
    SetOnClick_RemoveBtn();
    SetOnClick_OnOffBtn();
    SetOnClick_PlayOnlyBtn();
    // Must stay last: Init stops all routines, this one included.
    Init(nullptr);
}

void VunkelPosition::RegisterEvent() { _onPause->OnEventRaised.Add(this, &VunkelPosition::Pause); }

void VunkelPosition::UnRegisterEvent() { _onPause->OnEventRaised.Remove(this, &VunkelPosition::Pause); }

void VunkelPosition::OnDestroy() {
    if (!character) return;
    character->SoundSO->Stop();
    character->SoundSO->Mute(false);
}

// Coming and going

void VunkelPosition::Init(VunkelIcon* icon) {
    // Ends the sleeper's RandomIdle. It has to precede CheckExisIcon, which through DeActive
    // starts a new sleeper with a routine of its own.
    StopAllRoutines();
    const bool wasOccupied = CheckExisIcon();
    if (!icon) {
        // If someone stood here, DeActive has already shown the sleeper by calling Init with null.
        if (!wasOccupied) ShowSleeper();
        return;
    }
    _icon = icon;
    character = icon->VunkelIconSO();
    ShowCharacter(wasOccupied);
    // Subscribed only while occupied, which is why PlaySound can use `character` unchecked.
    _gameController->OnPlaySound.Add(this, &VunkelPosition::PlaySound);
}

bool VunkelPosition::CheckExisIcon() {
    if (!character) return false;
    ResetAll();
    DeActive();
    return true;
}

void VunkelPosition::ResetAll() {
    muteState = false;
    if (!std::exchange(playOnlyState, false)) return;
    // The choices must be cleared before MuteOthers reads them, or slots that the player muted
    // would stay muted. As playOnlyState is already false, DeActive does not repeat this.
    for (const Ref<VunkelPosition>& other : Others()) other->muteState = false;
    MuteOthers(false);
}

void VunkelPosition::DeActive() {
    // On a plain removal the others keep their own mutes, unlike in ResetAll.
    if (playOnlyState) MuteOthers(false);
    muteState = false;
    Mute(false);
    PlayOnly(false, true);
    // Raised while Character() still answers, then cleared: a listener hears of one departure and
    // must subscribe again for the next character.
    OnDeActive.Raise(*this);
    OnDeActive.Clear();

    _isPlaying = false;
    _anim->Play("Drag");
    character->SoundSO->Stop();
    _icon->StopUsing();
    _icon = nullptr;
    character = nullptr;
    _gameController->OnPlaySound.Remove(this, &VunkelPosition::PlaySound);
    // `character` is null by now, so this call finds the slot empty and the recursion ends.
    Init(nullptr);
}

void VunkelPosition::Remove() {
    if (!character) return;
    DeActive();
    PlayOnce(_gameController->CurMode().Replace, &VunkelPosition::IdleDefault);
}

void VunkelPosition::OnPointerClick(const PointerEvent& event) {
    if (event.hit == &GetObject()) Remove();
}

void VunkelPosition::SetOnClick_RemoveBtn() { _removeBtn->onClick.Add(this, &VunkelPosition::Remove); }

// The figure

void VunkelPosition::ShowSleeper() {
    ReloadSkeletonDataAsset(_vunkelIconSODefault->SkeletonDataAsset);
    _skeletonGraphic->timeScale = 1;
    IdleDefault();
    _buttons->SetActive(false);
    Start(RandomIdle());
}

void VunkelPosition::ShowCharacter(bool isReplacement) {
    ReloadSkeletonDataAsset(character->SkeletonDataAsset);
    _skeletonGraphic->timeScale = character->AnimScaleTime;
    if (isReplacement) {
        PlayOnce(IdleAnimation, &VunkelPosition::OnAnimationComplete);
    } else {
        Loop(IdleAnimation);
        _anim->Play("Active");
    }
    _buttons->SetActive(true);
}

void VunkelPosition::ReloadSkeletonDataAsset(const AssetRef<SkeletonData>& data) { _skeletonGraphic->SetData(data); }

void VunkelPosition::Loop(const std::string& animation) {
    // Drops the follow-up of an earlier PlayOnce even if the animation stays as it is.
    _skeletonGraphic->completed.Clear();
    // The name alone is not enough: a replacement's greeting plays "idle" once, and when it ends,
    // the same "idle" must be set again as a loop.
    if (_skeletonGraphic->AnimationName() == animation && _skeletonGraphic->IsLooping()) return;
    _skeletonGraphic->SetAnimation(animation, true);
}

void VunkelPosition::PlayOnce(const std::string& animation, void (VunkelPosition::*then)()) {
    _skeletonGraphic->SetAnimation(animation, false);
    // Not removed here: both functions that are passed as `then` end in Loop, which clears the
    // list.
    _skeletonGraphic->completed.Add(this, then);
}

void VunkelPosition::OnAnimationComplete() { Loop(IdleAnimation); }

void VunkelPosition::IdleDefault() { Loop(_gameController->CurMode().Sleep); }

Routine VunkelPosition::RandomIdle() {
    while (true) {
        co_await GameSeconds(Random::Range(ShortestIdleWait, LongestIdleWait));
        // A routine started in the middle of a replacement ends here at its first wake-up, since
        // the new character has been set meanwhile.
        if (character) co_return;
        // Skips this round, so that a sleeper woken by a dragged icon is not interrupted.
        if (IsAwake()) continue;
        ReloadSkeletonDataAsset(_vunkelIconSODefault->SkeletonDataAsset);
        PlayOnce(_idelAnims.at(Random::Index(_idelAnims.size())), &VunkelPosition::OnAnimationComplete);
    }
}

void VunkelPosition::FoundIt() {
    // Comes with every drag event over the slot; Loop ignores the repeats, so the animation does
    // not start over.
    if (!character) Loop(_gameController->CurMode().Awake);
}

void VunkelPosition::Exit() {
    if (!character) IdleDefault();
}

bool VunkelPosition::IsAwake() const {
    // Read from the animation, not from a flag. The controller is null until InitInstance has run.
    return _gameController && _skeletonGraphic->AnimationName() == _gameController->CurMode().Awake;
}

// The sound

void VunkelPosition::PlaySound(EnumSoundType soundType) {
    if (!Concerns(soundType)) return;
    // A loop that already runs is restarted on the signal, whereas FallIn leaves it alone.
    if (_isPlaying) character->SoundSO->Stop();
    character->SoundSO->PlaySound();
    Dance();
}

void VunkelPosition::FallIn(EnumSoundType soundType, const AudioSource& leader, float lateness) {
    if (_isPlaying || !Concerns(soundType)) return;
    character->SoundSO->PlayAlong(leader, lateness);
    Dance();
}

bool VunkelPosition::Concerns(EnumSoundType soundType) const {
    return soundType == EnumSoundType::None || soundType == character->SoundType;
}

void VunkelPosition::Dance() {
    // The end of a replacement's greeting must not end the dance.
    _skeletonGraphic->completed.Clear();
    _skeletonGraphic->SetAnimation(DanceAnimation, true);
    _isPlaying = true;
}

const AudioSource* VunkelPosition::PlayingLoop() const {
    if (!_isPlaying) return nullptr;
    for (const MyLib::Sound& sound : character->SoundSO->Sounds) {
        if (sound.AudioSource && sound.AudioSource->IsPlaying()) return sound.AudioSource.Get();
    }
    return nullptr;
}

void VunkelPosition::Pause(bool isPause) {
    // The end of a pause restores the mute that the toggle shows, rather than making everyone
    // heard.
    if (character) character->SoundSO->Mute(isPause || IsMuted());
}

bool VunkelPosition::IsMuted() const { return !_onOffToggle->IsOn(); }

void VunkelPosition::Mute(bool hadMuted) {
    // Leaves muteState alone, so that a mute by another's solo does not pass for the player's
    // choice.
    _onOffToggle->SetIsOn(!hadMuted);
    character->SoundSO->Mute(hadMuted);
}

void VunkelPosition::MuteSaveState() {
    muteState = IsMuted();
    character->SoundSO->Mute(muteState);
}

bool VunkelPosition::HadPlayOnly() const { return _playOnlyToggle->IsOn(); }

void VunkelPosition::PlayOnly(bool hadPlayOnly, bool isSaveState) {
    _playOnlyToggle->SetIsOn(hadPlayOnly);
    if (isSaveState) playOnlyState = hadPlayOnly;
}

void VunkelPosition::SetOnClick_OnOffBtn() { _onOffBtn->onClick.Add(this, &VunkelPosition::OnClick_OnOff); }

void VunkelPosition::OnClick_OnOff() {
    MuteSaveState();
    // Muting a soloist turns the solo toggle off but keeps playOnlyState, so unmuting turns it on
    // again.
    PlayOnly(playOnlyState && !IsMuted(), false);
    for (const Ref<VunkelPosition>& other : Others()) other->PlayOnly(false, true);
}

void VunkelPosition::SetOnClick_PlayOnlyBtn() { _playOnlyBtn->onClick.Add(this, &VunkelPosition::OnClick_PlayOnly); }

void VunkelPosition::OnClick_PlayOnly() {
    Mute(false);
    PlayOnly(HadPlayOnly(), true);
    MuteOthers(playOnlyState);
}

void VunkelPosition::MuteOthers(bool isSolo) {
    for (const Ref<VunkelPosition>& other : Others()) {
        // If the player muted A and then B solos, A and C fall silent. When the solo ends, C is
        // heard again but A is not, because its muteState is still true.
        other->Mute(isSolo || other->muteState);
        other->PlayOnly(false, true);
    }
}

std::vector<Ref<VunkelPosition>> VunkelPosition::Others() const {
    // A copy, so erasing this slot does not touch the controller's list.
    std::vector<Ref<VunkelPosition>> others = _gameController->VunkelPositions();
    std::erase(others, this);
    return others;
}

}  // namespace VunkelBeats
