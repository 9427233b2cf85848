#pragma once

#include "library/MyMonoBehaviour.h"

class Slider;
class Text;

namespace MyLib {

// Fills the slider of its object, shows the percentage, and then changes to the scene "Home".
class ProgressBar : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void SetValueSlider();
    virtual void LoadProgress();
    virtual void Connected() { LoadProgress(); }
    // Lasts while the bar has begun and is not yet nearly full.
    virtual Routine Disconnected();

    CallbackList<> OnOpen;

protected:
    void OnCreate() override;
    Slider& _slider() const;

private:
    void ShowProgress();
    void GoHomeSoon();

    Ref<Object> _handle;
    Ref<Text> _progressTxt;
    float _minValue = 0, _maxValue = 100, _currentValue = 0;
    // The seconds that a fill takes.
    float _timer = 3;
};

}  // namespace MyLib
