#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/catalogues/GameAsset.h"

// One painting picture.
struct PaintingPictureContent {
    void Describe(Fields& fields);

    int Id = 0;
    // Owned from the first run.
    bool IsUnlocked = false;
    GameUnlockMethod UnlockMethod = GameUnlockMethod::Ads;
    // Its root is a `PaintingPictureLevel`.
    Template Level;
};

// Every painting picture, in the order in which they are shown and earned.
class PaintingPictureAsset : public GameAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<PaintingPictureContent> Contents;
};
