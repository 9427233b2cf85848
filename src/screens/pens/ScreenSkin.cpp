/*
 * Builds one pooled cell for each pen of the catalogue and turns taps on them into selecting or
 * unlocking. A tap goes from the cell to OnItemSkinSelect, which works out a state, and
 * StateMachineItem acts on it: an owned pen is selected, a locked one first needs a rewarded ad.
 * The profile holds ownership and the selected pen; currentItemSkinPen mirrors the latter, so that
 * its tick can be removed when another pen is chosen.
 */
#include "screens/pens/ScreenSkin.h"

#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/GameobjectExtension.h"
#include "screens/Screens.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/manager/UIManager.h"
#include "screens/pens/ItemSkin.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

ScreenSkin::SkinItemState StateOf(const SkinContent& pen) {
    using enum ScreenSkin::SkinItemState;
    // Ownership comes first: an ad pen already owned is ItemUnlock, not ItemLockByAd.
    if (Screens::User().IsUnlockPen(pen.id)) return ItemUnlock;
    return pen.unlockMethod == GameUnlockMethod::Ads ? ItemLockByAd : ItemLockByProcess;
}

}  // namespace

void ScreenSkin::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Required("itemSkinPrefab", itemSkinPrefab);
    fields.Required("container", container);
    fields.Required("btnBack", btnBack);
}

void ScreenSkin::OnInit() {
    ScreenBase::OnInit();
    btnBack->onClick.Add(this, &ScreenSkin::OnBackToGame);
    InitData();
    FindSelectedItem();
}

void ScreenSkin::InitData() {
    const AssetRef<SkinAsset> pens = DataManager::Instance().GetAsset<SkinAsset>();
    if (!pens) return;
    skinList.clear();
    int earnedByPlay = 0;
    for (const SkinContent& pen : pens->skinContents) {
        ItemSkin& item = PoolManager::Instance().SpawnObject(itemSkinPrefab)->Require<ItemSkin>();
        // Counted before labelling, so numbers start at 1. Pens unlocked by PlayGame, Ads,
        // PlayGame get 1, 1 and 2, and the Ads cell ignores its number.
        if (pen.unlockMethod == GameUnlockMethod::PlayGame) ++earnedByPlay;
        GameobjectExtension::SetParent(item, container.Get())
            .SetData(pen)
            .SetIndexUnlockByPlayGame(earnedByPlay)
            .SetCallbackSelected({this, &ScreenSkin::OnItemSkinSelect})
            .Init();
        skinList.emplace_back(item);
        item.SetAdsView(false);
    }
}

void ScreenSkin::FindSelectedItem() {
    const auto penId = [](const Ref<ItemSkin>& item) { return item->Pen().id; };
    const auto selected = std::ranges::find(skinList, Screens::User().GetSelectedPen(), penId);
    // If no cell matches, the earlier choice stays, which is null at first.
    if (selected != skinList.end()) currentItemSkinPen = *selected;
}

void ScreenSkin::OnShow() {
    FindSelectedItem();
    ScreenBase::OnShow();
    ShowItemSkins();
    MrecBannerController::I().ShowBanner();
}

void ScreenSkin::ShowItemSkins() {
    for (const Ref<ItemSkin>& item : skinList) item->RefeshData().Show();
}

void ScreenSkin::OnBackToGame() {
    OnHide();
    UIManager::Instance().ShowScreen<ScreenInGame>();
    Screens::PlayClick();
    Screens::AskInterstitial("Screen_Skin_Back");
    Screens::LogClick("Scr_SkinPen_Back");
}

void ScreenSkin::OnItemSkinSelect(ItemSkin& skin) {
    // The current pen yields None, which only clicks: nothing is saved or logged again.
    StateMachineItem(currentItemSkinPen == &skin ? SkinItemState::None : StateOf(skin.Pen()), skin);
}

void ScreenSkin::StateMachineItem(SkinItemState state, ItemSkin& item) {
    AudioManager& audio = AudioManager::Instance();
    switch (state) {
        case SkinItemState::None: return audio.PlayOnceShot(AudioType::CLICK);
        case SkinItemState::ItemLockByAd:
        // Both kinds of locked pen lead to the same ad; only the sound differs.
        case SkinItemState::ItemLockByProcess:
            audio.PlayOnceShot(state == SkinItemState::ItemLockByAd ? AudioType::UnlockItem : AudioType::CLICK);
            UnlockByAds(item);
            return Screens::LogClick("Scr_SkinPen_ItemAds");
        case SkinItemState::ItemUnlock:
            audio.PlayOnceShot(AudioType::ChoosePen);
            SelectItemPen(item);
            return Screens::LogClick("Scr_SkinPen_ItemUnlocked");
    }
}

void ScreenSkin::UnlockByAds(ItemSkin& item) {
    const auto reward = [this, cell = Ref(item)] {
        // Unlocks before it selects, so that the pen is recorded as owned by the time it is named
        // as the selected one.
        UnlockItemPen(*cell);
        SelectItemPen(*cell);
        AnalyticsManager::Instance().LogEvent_UnlockPencil(cell->Pen());
    };
    AdsManager::Instance().ShowRewarded({this, reward}, "Screen_Skin_UnlockPen");
}

void ScreenSkin::UnlockItemPen(ItemSkin& item) {
    // The flag is true for a pen meant to be earned by playing, even though an ad got it here.
    Screens::User().UnlockPen(item.Pen().id, item.Pen().unlockMethod == GameUnlockMethod::PlayGame);
    item.Unlock();
}

void ScreenSkin::SelectItemPen(ItemSkin& item) {
    Screens::User().SetSelectedPen(item.Pen().id);
    // The old tick goes before the new one is set; the other way round, choosing the cell that is
    // already current would leave it without a tick.
    if (currentItemSkinPen) currentItemSkinPen->SetSelected(false);
    currentItemSkinPen = item;
    item.SetSelected(true);
    AnalyticsManager::Instance().LogEvent_SelectPencil(item.Pen());
}
