/*
 * Feeds the controller's countdown into a slider and passes clicks on the reset button to the
 * controller. InitInstance must have fetched the controller before OnFirstFrame uses it.
 */
#include "beats/panel/Timer.h"

#include "beats/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "screens/Screens.h"

namespace VunkelBeats {

void Timer::Describe(Fields& fields) {
    fields.Required("_resetBtn", _resetBtn);
    fields.Required("_slider", _slider);
}

void Timer::InitInstance() { _gameController = GameController::Instance(); }

void Timer::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    Init();
    SetOnClick_ResetBtn();
}

void Timer::Init() {
    // The slider starts at its maximum: for a turn of 8 seconds, both are 8.
    _slider->SetMax(_gameController->PlayTimePerTurn());
    _slider->SetValue(_gameController->PlayTimePerTurn());
    _gameController->OnCountdown.Add(this, &Timer::UpdateFillAmount);
}

void Timer::UpdateFillAmount(float time) { _slider->SetValue(time); }

void Timer::SetOnClick_ResetBtn() {
    _resetBtn->onClick.Add(this, [this] {
        _gameController->ResetState();
        Screens::LogClick("Pomvatte_ButtonReset");
    });
}

}  // namespace VunkelBeats
