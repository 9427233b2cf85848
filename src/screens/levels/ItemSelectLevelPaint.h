#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

class Button;
class Image;
class PopupTryUnlockLevel;
class Sprite;
class Text;
struct LevelContent;

// One cell of the level grid. An open one starts its level, and a locked one offers to unlock it.
class ItemSelectLevelPaint : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup_Level(int index, bool unlocked, const ::LevelContent& content);
    // Shows the cell's advert face, which the grid does not use.
    void Setup_Ads();
    void ChangeFrame(AssetRef<Sprite> sprFrame, AssetRef<Sprite> sprFrameLock);
    void SetUnlock();

    void OnClick_Level();
    void OnClick_Ads() {}
    // Starts the level, and trades the grid for the in-game screen.
    void LoadLevel();

    // Null before `Setup_Level`.
    const ::LevelContent* LevelContent() const { return levelContent; }
    int IndexLevel() const { return indexLevel; }
    // What analytics call the level.
    const std::string& ModelName() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowFace(bool isAdvert);
    void OfferUnlock();

    Ref<Object> goLevel;
    Ref<Button> btnClickLevel;
    Ref<Text> tmpLevel;
    Ref<Image> imgFrame, imgFrameLock, imgPreview;
    // A template may leave the advert face out.
    Ref<Object> goAds;
    Ref<Button> btnClickAds;
    Ref<Image> imgAds;
    // Without one, the manager's is used.
    Ref<PopupTryUnlockLevel> _popupTryUnlock;

    const ::LevelContent* levelContent = nullptr;
    int indexLevel = 0;
    bool isUnlocked = false;
};
