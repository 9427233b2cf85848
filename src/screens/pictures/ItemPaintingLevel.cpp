/*
 * Shows one painting picture as a card and opens it when tapped. The state is not stored:
 * GetCurrentState derives it from the profile's record and the catalogue's unlock method, at each
 * refresh and again at each tap. RefreshData turns it into a picture, badges and the new mark,
 * while StateItem decides whether the tap leads to GameController. Initialized must run before the
 * rest, since it stores the catalogue entry they read.
 */
#include "screens/pictures/ItemPaintingLevel.h"

#include "drawing/picture/PaintingPictureLevel.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/catalogues/PaintingPictureAsset.h"
#include "framework/data/DataUser.h"
#include "screens/Screens.h"
#include "screens/flow/GameController.h"

namespace {

using enum ItemPaintingLevel::PaintingPictureState;

constexpr int LevelsPerPicture = DataUser::FullProgress / DataUser::ProgressPerLevel;
constexpr float ShowSeconds = 0.36f;

}  // namespace

void ItemPaintingLevel::Describe(Fields& fields) {
    fields.Required("_container", _container);
    fields.Required("_pictureImage", _pictureImage);
    fields.Required("_lockGo", _lockGo);
    fields.Required("_tickGo", _tickGo);
    fields.Required("_lockScreenGo", _lockScreenGo);
    fields.Required("_panelLevelGo", _panelLevelGo);
    fields.Required("_adsGo", _adsGo);
    fields.Required("_notiObject", _notiObject);
    fields.Required("_levelText", _levelText);
    fields.Required("_selectButton", _selectButton);
}

ItemPaintingLevel& ItemPaintingLevel::Initialized(const PaintingPictureContent& asset, int index) {
    _asset = &asset;
    _selectButton->onClick.Add(this, &ItemPaintingLevel::OnSelect);
    // Set even where index is 0, but ShowBadges shows it only on a locked picture that isn't had
    // by ad. With 5 levels per picture, index 2 would read 10 LEVELS.
    _levelText->SetText(fmt::format("{0} LEVELS", index * LevelsPerPicture));
    return *this;
}

void ItemPaintingLevel::OnShow() {
    RefreshData();
    PlayAnimationShowUp();
}

ItemPaintingLevel& ItemPaintingLevel::RefreshData() {
    const PaintingPictureState state = GetCurrentState(GetCurrentStateData(_asset->Id));
    const auto& picture = _asset->Level.Require<PaintingPictureLevel>();
    _pictureImage->sprite = state == ItemDone ? picture.GetIcon() : picture.GetOutline();
    ShowBadges(state);
    // The flag is cleared by a tap on an unlocked or done picture. It lives in memory only, so a
    // newly made card starts with it set.
    _notiObject->SetActive(state == ItemUnlock && canShowUnlockNotification);
    return *this;
}

void ItemPaintingLevel::ShowBadges(PaintingPictureState state) {
    const bool isLocked = state != ItemUnlock && state != ItemDone;
    _lockGo->SetActive(isLocked);
    _lockScreenGo->SetActive(isLocked);
    _adsGo->SetActive(state == ItemLockByAd);
    _panelLevelGo->SetActive(isLocked && state != ItemLockByAd);
    _levelText->GetObject().SetActive(isLocked && state != ItemLockByAd);
    _tickGo->SetActive(state == ItemDone);
}

PaintingPicture ItemPaintingLevel::GetCurrentStateData(int id) {
    return Screens::User().GetDataPaintingPictureUnlocked(id);
}

ItemPaintingLevel::PaintingPictureState ItemPaintingLevel::GetCurrentState(const PaintingPicture& data) const {
    // NoId means that the profile has no record of the picture, so the catalogue's unlock method
    // decides which lock it gets.
    if (data.Id != DataSaveUser::NoId) return data.IsDone ? ItemDone : ItemUnlock;
    return _asset->UnlockMethod == GameUnlockMethod::Ads ? ItemLockByAd : ItemLockByProcess;
}

void ItemPaintingLevel::OnSelect() {
    PlayAnimSelectButton();
    const PaintingPicture data = GetCurrentStateData(_asset->Id);
    StateItem(GetCurrentState(data), data);
}

void ItemPaintingLevel::StateItem(PaintingPictureState state, const PaintingPicture& /*data*/) {
    switch (state) {
        case None: return;
        // The return skips the load below, so a picture still to be earned doesn't open.
        case ItemLockByProcess: return Log::Info("LDMHS");
        case ItemLockByAd: UnlockItemByAd(); break;
        case ItemUnlock:
        case ItemDone: canShowUnlockNotification = false; break;
    }
    GameController::Instance().LoadPictureLevel(*_asset);
}

void ItemPaintingLevel::UnlockItemByAd() {
    Screens::User().UnlockPaintingPicture({.Id = _asset->Id});
    // Only the badges are redrawn: an unlocked picture keeps the outline it showed while locked.
    ShowBadges(ItemUnlock);
}

void ItemPaintingLevel::PlayAnimationShowUp() { Screens::Pop(*_container, 0, ShowSeconds); }
void ItemPaintingLevel::PlayAnimSelectButton() { Screens::Dip(*_container); }
