/*
 * Reads a theme's catalogue from content and serves its music and its levels by position.
 * `SortByID` reorders `levelsList` in place and ends with `ValidateIndexOrder`, so that each
 * `indexOrder` equals the entry's position again.
 */
#include "framework/catalogues/LevelAsset.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

void LevelContent::Describe(Fields& fields) {
    fields.Optional("id", id);
    fields.Optional("indexOrder", indexOrder);
    fields.Required("level", level);
    fields.Optional("spriteReview", spriteReview);
    fields.Optional("sound", sound);
}

void LevelAsset::Describe(Fields& fields) {
    fields.Required("modeType", modeType);
    fields.Optional("sprTheme", sprTheme);
    fields.Optional("sprDesk", sprDesk);
    fields.Optional("sprLogo", sprLogo);
    fields.Optional("sprThumb", sprThumb);
    fields.Optional("sprItemFrame", sprItemFrame);
    fields.Optional("sprItemFrameLock", sprItemFrameLock);
    fields.Optional("bgm", bgm);
    fields.Optional("levelsList", levelsList);
    fields.Optional("_isSfxRandom", _isSfxRandom);
}

// Without `_isSfxRandom` this is the first track, and `at` throws if `bgm` is empty.
AssetRef<AudioClip> LevelAsset::SfxBgm() const { return bgm.at(_isSfxRandom ? Random::Index(bgm.size()) : 0); }

const LevelContent& LevelAsset::GetLevelContent(int levelIndex) const {
    // With 5 levels, index 4 gives the last and 5 the first. A negative index passes the
    // comparison, becomes a huge unsigned number and makes `at` throw, as does any index into an
    // empty list.
    return levelsList.at(levelIndex < GetCount() ? levelIndex : 0);
}

void LevelAsset::SortByID(const std::vector<int>& priorityList) {
    if (priorityList.empty()) return;
    std::vector<LevelContent> sorted;
    for (const int id : priorityList) {
        // The preferred levels are copied out before the erase below removes them. With ids 1, 2,
        // 3, 4 and the priority 3, 1 the result is 3, 1, 2, 4. An id that no level has is passed
        // over.
        const auto found = std::ranges::find(levelsList, id, &LevelContent::id);
        if (found != levelsList.end()) sorted.push_back(*found);
    }
    std::erase_if(levelsList,
                  [&](const LevelContent& entry) { return std::ranges::count(priorityList, entry.id) > 0; });
    // A stable sort keeps levels that share an id in their former order.
    std::ranges::stable_sort(levelsList, {}, &LevelContent::id);
    levelsList.insert(levelsList.begin(), sorted.begin(), sorted.end());
    ValidateIndexOrder();
}

void LevelAsset::ValidateIndexOrder() {
    for (int i = 0; i < GetCount(); ++i) levelsList[i].indexOrder = i;
}
