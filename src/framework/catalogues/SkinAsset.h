#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/catalogues/GameAsset.h"

class Sprite;

// The pictures of a pen.
struct PenAsset {
    void Describe(Fields& fields);

    // The nib, the body and its shadow.
    AssetRef<Sprite> ngoi, than, shadow;
    // The whole pen, as the reward screen shows it. Its key in content is "concept", a word that C++ reserves.
    AssetRef<Sprite> conceptArt;
};

// One pen.
struct SkinContent {
    void Describe(Fields& fields);

    // Owned from the first run.
    bool isUnlocked = false;
    GameUnlockMethod unlockMethod = GameUnlockMethod::Ads;
    int id = 0;
    PenAsset penAsset;
    // Its root is a `Pen`.
    Template pen;
};

// Every pen, in the order in which they are shown and earned.
class SkinAsset : public GameAsset {
public:
    void Describe(Fields& fields) override;
    // Null for an id that no pen has.
    const SkinContent* FindPen(int penID) const;
    AssetRef<Sprite> GetConceptByPenId(int penID) const;

    std::vector<SkinContent> skinContents;
};
