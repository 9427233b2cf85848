#pragma once

#include "engine/core/Component.h"

class Button;
class Image;

// One swatch of the colour popup.
class ItemColor : public Component {
public:
    void Describe(Fields& fields) override;

    // Its position in the palette.
    void SetIndex(int position);
    void SetItemColor(Color item, bool isCorrect);
    // Receives the colour when the swatch is chosen.
    void SetAction(Callback<Color> onChosen) { action = std::move(onChosen); }
    bool IsCorrectColor() const { return isCorrectColor; }

    void OnBtnColorHandle();
    // Both swell a little first.
    void OnShow() { Bounce(1); }
    void OnHide() { Bounce(0); }
    void OnBtnLockHandle() {}
    void Refesh() {}

private:
    void OnFirstFrame() override;
    void Bounce(float endScale);

    Ref<Image> imgColor;
    Ref<Button> btnColor;
    Callback<Color> action;
    int index = 0;
    bool isCorrectColor = false;
};
