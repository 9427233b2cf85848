#pragma once

#include "screens/manager/PopupBase.h"

class Button;
class Image;
class ItemSelectLevelPaint;

// Offers a locked level for a rewarded ad.
class PopupTryUnlockLevel : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void Setup(ItemSelectLevelPaint& itemSelectLevelPaint);
    void OnClick_Close();
    void OnClick_Unlock();
    // Opens the cell and starts its level.
    void LoadLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReward();

    Ref<Image> imgPreview;
    Ref<Button> btnClose, btnUnlock;
    // The cell that opened it.
    Ref<ItemSelectLevelPaint> itemLevelUI;
};
