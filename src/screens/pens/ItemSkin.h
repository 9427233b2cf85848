#pragma once

#include "framework/pool/PoolElement.h"

class Button;
class Image;
class ParticleSystem;
class Text;
struct SkinContent;

// One cell of the pen screen.
class ItemSkin : public PoolElement {
public:
    void Describe(Fields& fields) override;

    ItemSkin& SetData(const SkinContent& item);
    ItemSkin& SetCallbackSelected(Callback<ItemSkin&> callback);
    // Labels a pen that is the `index`-th to be earned by playing, counted from 1.
    ItemSkin& SetIndexUnlockByPlayGame(int index);
    // Once, after `SetData`.
    void Init();
    // Shows what the profile says of the pen.
    ItemSkin& RefeshData();
    void SetAdsView(bool isAdsView);
    const SkinContent& Pen() const { return *content; }

    void OnSelectItem();
    void PlayAnimSelectButton();
    void Show();
    // Selecting also takes the "new" badge away for good.
    void SetSelected(bool isSelected);
    void Unlock();

private:
    // Saved: true until the pen is first selected.
    bool _isNew() const;
    void SetIsNew(bool isNew);
    void ShowLock(bool isLocked);

    // The cell's two faces; a template may leave the second out.
    Ref<Object> goLevel, goAdsView;
    // The part that the animations scale.
    Ref<Object> container;
    Ref<Object> lockScreenGo, lockGo, tickSelectGo, _panelLevelGo, _getAdsGo, iconNew;
    Ref<Text> percentUnlockTmp;
    Ref<Image> skinPenImage, backgroundImage;
    Ref<Button> btnSelect;
    Ref<ParticleSystem> _magicDustParticleSystem;

    const SkinContent* content = nullptr;
    Callback<ItemSkin&> onItemSelected;
    // At the last refresh.
    bool _isUnlock = false;
};
