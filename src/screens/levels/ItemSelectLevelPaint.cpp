/*
 * Shows one level in the grid and answers a tap on it. Setup_Level fills the cell and stores a
 * pointer to the content, so it has to run before a tap, and the content must outlive the cell's
 * use of it. An open cell starts its level through the ScreenSelectLevelPaint above it. A locked
 * one hands itself to PopupTryUnlockLevel, which calls SetUnlock and LoadLevel on it after the
 * reward.
 */
#include "screens/levels/ItemSelectLevelPaint.h"

#include "drawing/level/Level.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/catalogues/LevelAsset.h"
#include "framework/utility/Extension.h"
#include "screens/Screens.h"
#include "screens/levels/PopupTryUnlockLevel.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "screens/manager/UIManager.h"
#include "services/analytics/AnalyticsManager.h"

void ItemSelectLevelPaint::Describe(Fields& fields) {
    fields.Required("goLevel", goLevel);
    fields.Required("btnClickLevel", btnClickLevel);
    fields.Required("tmpLevel", tmpLevel);
    fields.Required("imgFrame", imgFrame);
    fields.Required("imgFrameLock", imgFrameLock);
    fields.Required("imgPreview", imgPreview);
    fields.Optional("goAds", goAds);
    fields.Optional("btnClickAds", btnClickAds);
    fields.Optional("imgAds", imgAds);
    fields.Optional("_popupTryUnlock", _popupTryUnlock);
}

// The grid switches its cells off and on at each reload. Adding here and removing in OnDisable
// keeps one tap from being answered twice.
void ItemSelectLevelPaint::OnEnable() {
    Extension::AddListener(*btnClickLevel, {this, &ItemSelectLevelPaint::OnClick_Level});
    if (btnClickAds) Extension::AddListener(*btnClickAds, {this, &ItemSelectLevelPaint::OnClick_Ads});
}

void ItemSelectLevelPaint::OnDisable() {
    Extension::RemoveListener(*btnClickLevel, {this, &ItemSelectLevelPaint::OnClick_Level});
    if (btnClickAds) Extension::RemoveListener(*btnClickAds, {this, &ItemSelectLevelPaint::OnClick_Ads});
}

void ItemSelectLevelPaint::Setup_Level(int index, bool unlocked, const ::LevelContent& content) {
    indexLevel = index;
    isUnlocked = unlocked;
    levelContent = &content;
    ShowFace(false);
    const std::string& name = content.level.Require<Level>().Name;
    // An unnamed level at index 4 reads "Level 5".
    tmpLevel->SetText(name.empty() ? "Level " + Extension::ToStringDecimal(index + 1) : name);
    imgPreview->sprite = Screens::FinishedPicture(content);
    imgFrameLock->GetObject().SetActive(!unlocked);
}

void ItemSelectLevelPaint::Setup_Ads() { ShowFace(true); }

void ItemSelectLevelPaint::ShowFace(bool isAdvert) {
    goLevel->SetActive(!isAdvert);
    if (goAds) goAds->SetActive(isAdvert);
}

void ItemSelectLevelPaint::ChangeFrame(AssetRef<Sprite> sprFrame, AssetRef<Sprite> sprFrameLock) {
    imgFrame->sprite = std::move(sprFrame);
    imgFrameLock->sprite = std::move(sprFrameLock);
}

// Opens the cell on screen only and writes no progress; the next Setup_Level sets the flag again
// from its argument.
void ItemSelectLevelPaint::SetUnlock() {
    isUnlocked = true;
    imgFrameLock->GetObject().SetActive(false);
}

const std::string& ItemSelectLevelPaint::ModelName() const { return levelContent->level.Root().name; }

void ItemSelectLevelPaint::OnClick_Level() {
    if (!isUnlocked) return OfferUnlock();
    LoadLevel();
    Screens::AskInterstitial("Screen_SelectLevel_Select");
    Screens::LogClick("Scr_SelectLevel_ItemUnlocked");
    AnalyticsManager::Instance().LogEvent_SelectLevel(levelContent->indexOrder, ModelName());
}

void ItemSelectLevelPaint::OfferUnlock() {
    PopupTryUnlockLevel& popup =
        _popupTryUnlock ? *_popupTryUnlock : *UIManager::Instance().GetPopup<PopupTryUnlockLevel>();
    // Setup goes before OnShow, so the popup opens with this cell's picture and not the previous
    // one's.
    popup.Setup(*this);
    popup.OnShow();
    Screens::LogClick("Scr_SelectLevel_ItemLock");
}

// Does not look at the lock, which is for the callers to settle. The cell has to sit below a
// ScreenSelectLevelPaint, since the screen is looked up among its parents.
void ItemSelectLevelPaint::LoadLevel() {
    if (levelContent) Ref(GetObject().GetInParents<ScreenSelectLevelPaint>())->StartLevel(indexLevel);
}
