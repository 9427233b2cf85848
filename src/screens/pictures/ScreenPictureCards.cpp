/*
 * Makes one card for each picture of the catalogue when the screen is initialised, and refreshes
 * them all at every show, so that progress made in a picture appears on return.
 */
#include "screens/pictures/ScreenPictureCards.h"

#include "framework/catalogues/PaintingPictureAsset.h"
#include "framework/data/DataManager.h"
#include "screens/pictures/ItemPaintingLevel.h"

void ScreenPictureCards::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Required("cardTemplate", cardTemplate);
    fields.Required("container", container);
}

void ScreenPictureCards::OnInit() {
    ScreenBase::OnInit();
    int earnedByPlaying = 0;
    for (const PaintingPictureContent& picture : DataManager::Instance().GetAsset<PaintingPictureAsset>()->Contents) {
        // Pictures the catalogue marks as unlocked don't raise the count: an unlocked one, then
        // PlayGame, Ads, PlayGame get 0, 1, 1, 2.
        if (picture.UnlockMethod == GameUnlockMethod::PlayGame && !picture.IsUnlocked) ++earnedByPlaying;
        auto& card = Instantiate<ItemPaintingLevel>(cardTemplate, container.Get());
        cards.emplace_back(card.Initialized(picture, earnedByPlaying));
    }
}

void ScreenPictureCards::OnShow() {
    ScreenBase::OnShow();
    for (const Ref<ItemPaintingLevel>& card : cards) card->OnShow();
}
