#include "library/popups/PlayPopup.h"

#include "engine/ui/Image.h"

namespace MyLib {

void PlayPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Optional("enabledColor", enabledColor);
    fields.Optional("disabledColor", disabledColor);
    fields.Required("leftStarImage", leftStarImage);
    fields.Required("middleStarImage", middleStarImage);
    fields.Required("rightStarImage", rightStarImage);
}

void PlayPopup::SetAchievedStars(int starsObtained) {
    const std::array stars{leftStarImage, middleStarImage, rightStarImage};
    if (starsObtained < 0 || starsObtained > std::ssize(stars)) return;
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color = i < starsObtained ? enabledColor : disabledColor;
}

}  // namespace MyLib
