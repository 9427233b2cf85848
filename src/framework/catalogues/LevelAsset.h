#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/catalogues/ModeType.h"

class AudioClip;
class Sprite;

// One level of a catalogue.
struct LevelContent {
    void Describe(Fields& fields);

    // Only `SortByID` reads it.
    int id = 0;
    // Its position in the catalogue, which is the level's number in the game.
    int indexOrder = 0;
    // Its root is a `Level`.
    Template level;
    AssetRef<Sprite> spriteReview;
    // Played on the level-complete panel.
    AssetRef<AudioClip> sound;
};

// A theme's catalogue: its art, its music, and its levels in play order.
class LevelAsset : public Asset {
public:
    void Describe(Fields& fields) override;

    // The background music for a level.
    AssetRef<AudioClip> SfxBgm() const;
    // An index past the end gives the first level; a negative one throws.
    const LevelContent& GetLevelContent(int levelIndex) const;
    int GetCount() const { return static_cast<int>(levelsList.size()); }
    // Puts the levels with these ids first, and the rest after them by id.
    void SortByID(const std::vector<int>& priorityList);
    void ValidateIndexOrder();

    ModeType modeType{};
    AssetRef<Sprite> sprTheme, sprLogo, sprThumb, sprItemFrame, sprItemFrameLock;
    // The backdrop behind a level.
    AssetRef<Sprite> sprDesk;
    std::vector<AssetRef<AudioClip>> bgm;
    std::vector<LevelContent> levelsList;

private:
    bool _isSfxRandom = false;
};
