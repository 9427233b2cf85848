#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "screens/manager/ScreenBase.h"

class Button;
class ItemSkin;

// Lists every pen. One that is owned can be chosen, and any other had for a rewarded ad.
class ScreenSkin : public ScreenBase {
public:
    enum class SkinItemState { None, ItemLockByAd, ItemLockByProcess, ItemUnlock };

    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;

    // Builds the cells.
    void InitData();
    void ShowItemSkins();
    void OnBackToGame();

    void OnItemSkinSelect(ItemSkin& skin);
    void StateMachineItem(SkinItemState state, ItemSkin& item);
    void UnlockByAds(ItemSkin& item);
    void UnlockItemPen(ItemSkin& item);
    void SelectItemPen(ItemSkin& item);

private:
    void FindSelectedItem();

    Template itemSkinPrefab;
    Ref<Object> container;
    Ref<Button> btnBack;
    Ref<ItemSkin> currentItemSkinPen;
    // In the catalogue's order.
    std::vector<Ref<ItemSkin>> skinList;
};
