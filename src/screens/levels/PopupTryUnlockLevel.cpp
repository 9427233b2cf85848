/*
 * Opens a locked level in return for a rewarded ad. The tapped cell comes in through Setup before
 * the popup shows, and the unlock button only asks for the ad. The reward callback then opens that
 * cell, starts its level and closes the popup, while the close button leaves the cell locked.
 */
#include "screens/levels/PopupTryUnlockLevel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/catalogues/LevelAsset.h"
#include "framework/utility/Extension.h"
#include "screens/Screens.h"
#include "screens/levels/ItemSelectLevelPaint.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

void PopupTryUnlockLevel::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("imgPreview", imgPreview);
    fields.Required("btnClose", btnClose);
    fields.Required("btnUnlock", btnUnlock);
}

void PopupTryUnlockLevel::OnEnable() {
    Extension::AddListener(*btnClose, {this, &PopupTryUnlockLevel::OnClick_Close});
    Extension::AddListener(*btnUnlock, {this, &PopupTryUnlockLevel::OnClick_Unlock});
}

void PopupTryUnlockLevel::OnDisable() {
    Extension::RemoveListener(*btnClose, {this, &PopupTryUnlockLevel::OnClick_Close});
    Extension::RemoveListener(*btnUnlock, {this, &PopupTryUnlockLevel::OnClick_Unlock});
}

// Refers to the cell itself, so the reward acts on the one that was tapped. The cell must already
// have its content from Setup_Level.
void PopupTryUnlockLevel::Setup(ItemSelectLevelPaint& itemSelectLevelPaint) {
    itemLevelUI = itemSelectLevelPaint;
    imgPreview->sprite = Screens::FinishedPicture(*itemLevelUI->LevelContent());
}

void PopupTryUnlockLevel::OnClick_Close() {
    OnHide();
    Screens::AskInterstitial("Popup_NewLevel_Close");
    Screens::LogClick("Popup_TryUnlockLevel_Close");
}

void PopupTryUnlockLevel::OnClick_Unlock() {
    AdsManager::Instance().ShowRewarded({this, &PopupTryUnlockLevel::OnReward}, "Popup_NewLevel_Unlock");
    Screens::LogClick("Popup_TryUnlockLevel_Unlock");
}

void PopupTryUnlockLevel::OnReward() {
    const int number = itemLevelUI->LevelContent()->indexOrder;
    AnalyticsManager::Instance().LogEvent_UnlockLevelByHand(number, itemLevelUI->ModelName());
    // The level starts at once, so the unlock is logged as a selection too; the cell logs one only
    // in its own click handler.
    AnalyticsManager::Instance().LogEvent_SelectLevel(number, itemLevelUI->ModelName());
    LoadLevel();
    OnHide();
}

void PopupTryUnlockLevel::LoadLevel() {
    if (!itemLevelUI) return;
    itemLevelUI->SetUnlock();
    itemLevelUI->LoadLevel();
}
