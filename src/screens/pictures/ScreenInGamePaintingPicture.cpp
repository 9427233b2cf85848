/*
 * Gives a painting picture its three buttons and passes their taps to subscribed actions. Each
 * button has its own list, which a tap empties as it runs it, so an action wanted again must be
 * subscribed again. Hiding the screen drops whatever is left, so actions for the next picture must
 * be added after the hide.
 */
#include "screens/pictures/ScreenInGamePaintingPicture.h"

#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"

namespace {

void Answer(AudioType sound, CallbackList<>& actions) {
    AudioManager::Instance().PlayOnceShot(sound);
    // The list is emptied before its actions run, so one that subscribes a follow-up adds it to
    // the fresh list, where it waits for the next tap.
    std::exchange(actions, {}).Raise();
}

}  // namespace

void ScreenInGamePaintingPicture::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Required("_backButton", _backButton);
    fields.Required("_doneStepButton", _doneStepButton);
    fields.Required("_doneViewButton", _doneViewButton);
}

void ScreenInGamePaintingPicture::OnInit() {
    ScreenBase::OnInit();
    _backButton->onClick.Add(this, &ScreenInGamePaintingPicture::OnClickBack);
    _doneStepButton->onClick.Add(this, &ScreenInGamePaintingPicture::OnClickDoneStep);
    _doneViewButton->onClick.Add(this, &ScreenInGamePaintingPicture::OnClickDoneView);
    SetActiveDoneStepButton(false);
    SetActiveDoneViewButton(false);
}

void ScreenInGamePaintingPicture::OnHide() {
    ScreenBase::OnHide();
    _onBack.Clear();
    _onDoneStep.Clear();
    _onDoneView.Clear();
}

void ScreenInGamePaintingPicture::SubscribeAction(ActionType type, Callback<> action) {
    switch (type) {
        case ActionType::Back: return _onBack.Add(std::move(action));
        case ActionType::DoneStep: return _onDoneStep.Add(std::move(action));
        case ActionType::DoneView: return _onDoneView.Add(std::move(action));
    }
}

void ScreenInGamePaintingPicture::SetActiveBackButton(bool isActive) { _backButton->GetObject().SetActive(isActive); }

void ScreenInGamePaintingPicture::SetActiveDoneStepButton(bool isActive) {
    _doneStepButton->GetObject().SetActive(isActive);
    // Sounds at every call with true, even if the button is already up.
    if (isActive) AudioManager::Instance().PlaySound(AudioType::ShowButtonStickDone);
}

void ScreenInGamePaintingPicture::SetActiveDoneViewButton(bool isActive) {
    _doneViewButton->GetObject().SetActive(isActive);
}

void ScreenInGamePaintingPicture::OnClickBack() {
    Answer(AudioType::CLICK, _onBack);
    // This also drops anything that the back action has just subscribed.
    OnHide();
}

void ScreenInGamePaintingPicture::OnClickDoneStep() {
    Answer(AudioType::Stick, _onDoneStep);
    // Hidden after the actions, so the button ends up hidden even if one of them shows it at once.
    SetActiveDoneStepButton(false);
}

void ScreenInGamePaintingPicture::OnClickDoneView() {
    Answer(AudioType::ClickButtonDone, _onDoneView);
    OnHide();
}
