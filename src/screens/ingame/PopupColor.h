#pragma once

#include <vector>

#include "drawing/paint/ColorContent.h"
#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "screens/manager/PopupBase.h"

class ItemColor;

// Offers an area's palette as a row of swatches. A hand points at the right one: soon the first time ever, and later
// only when the player hesitates.
class PopupColor : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    // For the next `OnShow`.
    PopupColor& SetDataColors(const ColorContent& colors, Callback<Color> action);
    void DisablePanel() { OnHide(); }

    void GenItems();
    void DestroyItem();
    void SetActiveHand(bool isActive);

private:
    void OfferHand();

    Template tfItemColor;
    Ref<Object> tfContainer, tfHand;
    Tween tweenActivehand;
    ColorContent colorContent;
    Callback<Color> onBtnColorSelected;
    std::vector<Ref<ItemColor>> itemColors;
};
