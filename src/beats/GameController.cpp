#include "beats/GameController.h"

#include "beats/bar/VunkelIcon.h"
#include "beats/stage/VunkelPosition.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "library/PrefManager.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"
#include "screens/levels/ScreenSelectLevelPaint.h"

namespace VunkelBeats {

namespace {

constexpr const char* FirstTimeKey = "vunkel_beat_first";
constexpr const char* AddButtonName = "Pomvatte_ButtonAdd";
constexpr float StartDelay = 0.1f;

}  // namespace

void Mode::Describe(Fields& fields) {
    fields.Optional("Background", Background);
    fields.Required("Awake", Awake);
    fields.Required("Sleep", Sleep);
    fields.Required("Replace", Replace);
    fields.Required("VunkelIconsSO", VunkelIconsSO);
    fields.Optional("Theme", Theme);
}

void GameController::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields.Required("_modes", _modes);
    fields.Required("_screenSelectLevel", _screenSelectLevel);
    fields.Required("_playTimePerTurn", _playTimePerTurn);
    fields.Required("_onPause", _onPause);
    fields.Required("_onDrag", _onDrag);
}

void GameController::RegisterEvent() { _onPause->OnEventRaised.Add(this, &GameController::ChangeGameState); }

void GameController::UnRegisterEvent() { _onPause->OnEventRaised.Remove(this, &GameController::ChangeGameState); }

void GameController::OnDisable() {
    UnRegisterEvent();
    StopClock();
    StopAllRoutines();
}

void GameController::PauseGame(bool isPause) const { _onPause->RaiseEvent(isPause); }

bool GameController::IsFirstTime() { return MyLib::PrefManager::GetBool(FirstTimeKey, true); }

void GameController::SetIsFirstTime(bool isFirstTime) { MyLib::PrefManager::SetBool(FirstTimeKey, isFirstTime); }

// The bar

void GameController::CreateVunkelIcon(const Template& vunkelIconPref, Object& parent, Canvas& raycaster) {
    UnlockEarnedCharacters();
    int lockedCount = 0;
    for (const AssetRef<VunkelIconSO>& character : CurMode().VunkelIconsSO) {
        if (!character->IsUnlocked()) {
            ++lockedCount;
            continue;
        }
        auto& icon = Instantiate<VunkelIcon>(vunkelIconPref, &parent);
        icon.Init(character, raycaster, false);
        icon.OnEnter.Add(this, &GameController::SelectIcon);
        icon.OnExit.Add(this, &GameController::UnSelectIcon);
        icon.onDragged.Add(this, &GameController::OnVunkelDragged);
    }
    for (int i = 0; i < lockedCount; ++i) {
        auto& placeholder = Instantiate<VunkelIcon>(vunkelIconPref, &parent);
        placeholder.Init(nullptr, raycaster, i == 0);
        if (i == 0) placeholder.SetOnClick_BtnAdd({this, &GameController::ShowScreenSelectLevel});
    }
}

void GameController::UnlockEarnedCharacters() const {
    for (const AssetRef<VunkelIconSO>& character : CurMode().VunkelIconsSO) {
        if (character->IsUnlocked() || character->UnlockLevel < 0) continue;
        if (::GameController::HasFinished(CurMode().Theme, character->UnlockLevel)) character->SetIsUnlocked(true);
    }
}

void GameController::ShowScreenSelectLevel() {
    if (_isDrag) return;
    _screenSelectLevel->OnShow();
    Screens::PlayClick();
    Screens::AskInterstitial(AddButtonName);
    Screens::LogClick(AddButtonName);
}

void GameController::SelectIcon(VunkelIcon& icon) {
    if (!curVunkelIcon) curVunkelIcon = icon;
}

void GameController::OnVunkelDragged() {
    if (IsFirstTime()) SetIsFirstTime(false);
    _isDrag = true;
    _onDrag->RaiseEvent(true);
}

void GameController::UnSelectIcon(VunkelPosition* vunkelPosition) {
    _isDrag = false;
    _onDrag->RaiseEvent(false);
    curVunkelIcon = nullptr;
    if (!vunkelPosition) return;
    if (vunkelPositions.empty() && !_isPlaying) {
        pendingStart = Tweens::DelayedCall(StartDelay, Clock::Real, {this, &GameController::StartClock});
    }
    ActiveVunkelPosition(vunkelPosition);
}

// The slots

void GameController::ActiveVunkelPosition(VunkelPosition* vunkelPosition) {
    if (!vunkelPosition || std::ranges::count(vunkelPositions, Ref(vunkelPosition)) > 0) return;
    vunkelPositions.emplace_back(vunkelPosition);
    if (std::ranges::any_of(vunkelPositions, &VunkelPosition::HadPlayOnly)) {
        vunkelPosition->Mute(true);
        vunkelPosition->PlayOnly(false, true);
    }
    vunkelPosition->OnDeActive.Add(this, &GameController::DeActiveVunkelPosition);
}

void GameController::DeActiveVunkelPosition(VunkelPosition& vunkelPosition) {
    const bool wasListed = std::erase(vunkelPositions, &vunkelPosition) > 0;
    if (wasListed && vunkelPositions.empty()) ResetState();
}

void GameController::ResetState() {
    _isReset = true;
    _isDrag = false;
    StopClock();
    for (const Ref<VunkelPosition>& slot : std::vector(vunkelPositions)) slot->Init(nullptr);
    vunkelPositions.clear();
}

// The turns

void GameController::StartClock() {
    _isReset = false;
    _isPlaying = true;
    clock.Restart();
    Start(IE_Play(0));
}

void GameController::StopClock() {
    _isPlaying = false;
    pendingStart.Kill();
    _tokenSource.request_stop();
}

void GameController::OnFrame() {
    if (_isPlaying) clock.Advance(LongestLoop());
}

const AudioSource* GameController::LongestLoop() const {
    const AudioSource* longest = nullptr;
    for (const Ref<VunkelPosition>& slot : vunkelPositions) {
        const AudioSource* loop = slot->PlayingLoop();
        if (loop && (!longest || loop->clip->Length() > longest->clip->Length())) longest = loop;
    }
    return longest;
}

Routine GameController::IE_Play(double start) {
    const double half = start + _playTimePerTurn / 2, end = start + _playTimePerTurn;
    _tokenSource = {};
    Signal(EnumSoundType::None, start);
    Start(TaskDelay({this, [this, half] { Signal(EnumSoundType::Half, half); }}, half - clock.Now(), _tokenSource));
    Start(TaskDelay({this, [this, end] { Start(IE_Play(end)); }}, end - clock.Now(), _tokenSource));

    while (_isPlaying && clock.Now() < end) {
        if (!_isPause) OnCountdown.Raise(static_cast<float>(end - clock.Now()));
        co_await NextFrame();
    }
    if (!_isPlaying || !_isPause) OnCountdown.Raise(_playTimePerTurn);
}

Routine GameController::TaskDelay(Callback<> action, double time, std::stop_source tokenSource) {
    const double due = clock.Now() + time - Time::Tolerance;
    do {
        co_await NextFrame();
        if (tokenSource.stop_requested()) co_return;
    } while (clock.Now() < due);
    action();
}

// A late signal restarts no loop: those that play have gone round by themselves, and would be heard to jump back.
// Whoever waits falls in with them instead.
void GameController::Signal(EnumSoundType soundType, double due) const {
    if (!clock.IsTooLateFor(due)) return OnPlaySound.Raise(soundType);
    const AudioSource* leader = LongestLoop();
    if (!leader) return;
    const auto lateness = static_cast<float>(clock.Now() - due);
    for (const Ref<VunkelPosition>& slot : vunkelPositions) slot->FallIn(soundType, *leader, lateness);
}

}  // namespace VunkelBeats
