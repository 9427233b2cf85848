#pragma once

#include "library/MyMonoBehaviour.h"

class Button;
class Slider;

namespace VunkelBeats {

class GameController;

// The countdown to the next turn, and the button that resets the stage.
class Timer : public MyLib::MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void InitInstance() override;
    void OnFirstFrame() override;
    void Init();
    void UpdateFillAmount(float time);
    void SetOnClick_ResetBtn();

    Ref<Button> _resetBtn;
    Ref<Slider> _slider;
    Ref<GameController> _gameController;
};

}  // namespace VunkelBeats
