#pragma once

#include "library/popups/Popup.h"

class Image;

namespace MyLib {

// A popup with three stars.
class PlayPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    // Lights that many from the left. A number outside 0 to 3 changes nothing.
    void SetAchievedStars(int starsObtained);

    Color enabledColor, disabledColor;
    Ref<Image> leftStarImage, middleStarImage, rightStarImage;
};

}  // namespace MyLib
