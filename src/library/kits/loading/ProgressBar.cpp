#include "library/kits/loading/ProgressBar.h"

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "library/scenes/SharedUIManager.h"

namespace MyLib {

namespace {

constexpr int FrameRate = 60;
constexpr float RestSeconds = 0.5f;
constexpr float NearlyFull = 80;

}  // namespace

void ProgressBar::Describe(Fields& fields) {
    fields.Optional("_handle", _handle);
    fields.Required("_progressTxt", _progressTxt);
    fields.Optional("_minValue", _minValue);
    fields.Optional("_maxValue", _maxValue);
    fields.Optional("_currentValue", _currentValue);
    fields.Optional("_timer", _timer);
    fields.Event("OnOpen", OnOpen);
}

void ProgressBar::OnCreate() {
    LoadProgress();
    SetValueSlider();
    Device::Current().targetFrameRate = FrameRate;
    Device::Current().verticalSync = false;
}

Slider& ProgressBar::_slider() const { return GetObject().Require<Slider>(); }

void ProgressBar::SetValueSlider() {
    _slider().SetMin(_minValue);
    _slider().SetMax(_maxValue);
    _slider().SetValue(_currentValue);
}

void ProgressBar::LoadProgress() {
    Slider& slider = _slider();
    const auto get = [&slider] { return slider.Value(); };
    const auto set = [&slider](float value) { slider.SetValue(value); };
    Tweens::To(slider, get, set, _maxValue, _timer)
        .SetEase(Ease::Flash)
        .OnUpdate({this, &ProgressBar::ShowProgress})
        .OnComplete({this, &ProgressBar::GoHomeSoon});
}

Routine ProgressBar::Disconnected() {
    while (_currentValue > 0 && _currentValue < NearlyFull) co_await NextFrame();
}

void ProgressBar::ShowProgress() {
    _currentValue = _slider().Value();
    _progressTxt->SetText(fmt::format("{0}%", static_cast<int>(_currentValue)));
}

void ProgressBar::GoHomeSoon() {
    Tweens::DelayedCall(RestSeconds, Clock::Real, {this, [] { SharedUIManager::Instance()->LoadScene("Home", 0); }});
}

}  // namespace MyLib
