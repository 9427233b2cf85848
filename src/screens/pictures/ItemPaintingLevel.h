#pragma once

#include "engine/core/Component.h"

class Button;
class Image;
class Text;
struct PaintingPicture;
struct PaintingPictureContent;

// The card of one painting picture. It shows whether that is locked, new or done, and opens it.
class ItemPaintingLevel : public Component {
public:
    enum class PaintingPictureState { None, ItemLockByAd, ItemLockByProcess, ItemUnlock, ItemDone };

    void Describe(Fields& fields) override;

    // `index` is the picture's place, from 1, among those that are earned by playing.
    ItemPaintingLevel& Initialized(const PaintingPictureContent& asset, int index);
    void OnShow();
    ItemPaintingLevel& RefreshData();

    static PaintingPicture GetCurrentStateData(int id);
    PaintingPictureState GetCurrentState(const PaintingPicture& data) const;
    // What a tap does in that state.
    void StateItem(PaintingPictureState state, const PaintingPicture& data);
    // It shows no ad.
    void UnlockItemByAd();

    void PlayAnimationShowUp();
    void PlayAnimSelectButton();

private:
    void OnSelect();
    void ShowBadges(PaintingPictureState state);

    Ref<Object> _container;
    Ref<Image> _pictureImage;
    Ref<Object> _lockGo, _tickGo, _lockScreenGo, _panelLevelGo, _adsGo;
    // The "new" mark.
    Ref<Object> _notiObject;
    Ref<Text> _levelText;
    Ref<Button> _selectButton;
    const PaintingPictureContent* _asset = nullptr;
    bool canShowUnlockNotification = true;
};
