/*
 * Rebuilds the row of swatches from the stored palette at each showing and makes them grow in one
 * after another. `SetDataColors` has to come before `OnShow`, which reads the palette and callback
 * it stored. A timer then offers the hand, at once or after a longer wait, depending on a saved
 * flag.
 */
#include "screens/ingame/PopupColor.h"

#include "engine/storage/Storage.h"
#include "engine/tween/Tweens.h"
#include "framework/utility/GameobjectExtension.h"
#include "screens/ingame/ItemColor.h"

namespace {

constexpr float GrowSeconds = 0.5f, GrowStagger = 0.15f;
constexpr float HandDelay = 0.8f, HesitationSeconds = 8;
constexpr const char* HandShownKey = "TutorialShowed";

}  // namespace

void PopupColor::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("tfItemColor", tfItemColor);
    fields.Required("tfContainer", tfContainer);
    fields.Required("tfHand", tfHand);
}

void PopupColor::OnInit() {
    PopupBase::OnInit();
    itemColors.clear();
}

PopupColor& PopupColor::SetDataColors(const ColorContent& colors, Callback<Color> action) {
    colorContent = colors;
    onBtnColorSelected = std::move(action);
    return *this;
}

void PopupColor::OnShow() {
    GenItems();
    PopupBase::OnShow();
    tfContainer->SetActive(true);
    for (std::size_t i = 0; i < itemColors.size(); ++i) {
        // Swatches start at scale 0 and 0.15 seconds apart. The third starts at 0.3 and is full
        // size at 0.8, just when the hand is offered.
        Tweens::Scale(itemColors[i]->GetObject(), 1, GrowSeconds).SetEase(Ease::OutBack).SetDelay(GrowStagger * i);
    }
    Tweens::DelayedCall(HandDelay, Clock::Real, {this, &PopupColor::OfferHand});
}

void PopupColor::OnHide() {
    PopupBase::OnHide();
    Tweens::Kill(*tfContainer);
    // Stops the hesitation timer, so the hand does not appear after the popup has closed.
    tweenActivehand.Kill();
    tfContainer->SetActive(false);
}

void PopupColor::GenItems() {
    // The references are dropped before their objects are destroyed.
    itemColors.clear();
    DestroyItem();
    for (const Color& color : colorContent.colors) {
        // The size before insertion is the position of the new swatch: 0, 1, 2 and so on.
        const int index = static_cast<int>(itemColors.size());
        ItemColor& item = Instantiate<ItemColor>(tfItemColor, tfContainer.Get());
        item.GetObject().SetLocalScale(0);
        item.SetItemColor(color, index == colorContent.indexCorrect);
        item.SetIndex(index);
        item.SetAction(onBtnColorSelected);
        itemColors.emplace_back(item);
    }
}

void PopupColor::DestroyItem() {
    SetActiveHand(false);
    GameobjectExtension::DestroyAllChild(*tfContainer);
}

void PopupColor::SetActiveHand(bool isActive) {
    tfHand->SetActive(isActive);
    // `at` throws if `indexCorrect` lies outside the palette, or if no swatches have been made.
    if (isActive) tfHand->SetPosition(itemColors.at(colorContent.indexCorrect)->GetObject().Position());
}

void PopupColor::OfferHand() {
    // A missing flag reads as 0, so the first showing ever gives the hand straight away. Later
    // ones wait 8 more seconds, 8.8 in all from the opening.
    if (Prefs().GetInt(HandShownKey) == 0) {
        SetActiveHand(true);
        Prefs().SetInt(HandShownKey, 1);
        return;
    }
    tweenActivehand.Kill();
    tweenActivehand = Tweens::DelayedCall(HesitationSeconds, Clock::Real, {this, [this] { SetActiveHand(true); }});
}
