/*
 * Puts a sprite in a cell and, on a tap, hands that same sprite to PopupPictureDetail, setting it
 * before the popup opens so that no earlier picture shows.
 */
#include "screens/pictures/ItemPicture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/manager/UIManager.h"
#include "screens/pictures/PopupPictureDetail.h"

void ItemPicture::Describe(Fields& fields) {
    fields.Required("imgPicture", imgPicture);
    fields.Required("btnPicture", btnPicture);
}

void ItemPicture::Init(AssetRef<Sprite> sprite) {
    imgPicture->sprite = std::move(sprite);
    btnPicture->onClick.Add(this, &ItemPicture::OnClickPicture);
}

void ItemPicture::OnClickPicture() {
    UIManager::Instance().GetPopup<PopupPictureDetail>()->SetSprite(imgPicture->sprite).OnShow();
}
