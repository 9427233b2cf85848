/*
 * Applies the progress rule to a table of saves in a theme of five levels and compares what it
 * leaves behind. The rule changes the save in place through a shared pointer, so each case builds
 * its own, while the level list serves them all.
 */
#include "framework/data/LevelContainer.h"
#include "screens/flow/ProgressRule.h"
#include "support/AppTest.h"

namespace {

using ProgressRuleTest = AppTest;

// Levels count from 0, so with five of them a frontier of 5 lies past the last one.
struct Progress {
    int frontier, current;
    std::vector<int> unlocked;
};

TEST_F(ProgressRuleTest, LeadsOnFromEveryKindOfFinishedLevel) {
    const AssetRef<LevelAsset> fiveLevels = MakeAsset<LevelAsset>();
    fiveLevels->levelsList.resize(5);
    // Finishing the frontier level moves the frontier on by one. Finishing another leaves it: from
    // {1, 4, {0, 1, 4}} nothing follows level 4, so the current level falls back to the frontier,
    // 1.
    const struct {
        const char* finished;
        Progress before, after;
    } cases[] = {
        {"the first", {0, 0, {0}}, {1, 1, {0, 1}}},
        {"one behind the frontier", {2, 0, {0, 1, 2}}, {2, 2, {0, 1, 2}}},
        {"one ahead of the frontier", {0, 2, {0, 2}}, {0, 3, {0, 2, 3}}},
        {"the last, ahead of the frontier", {1, 4, {0, 1, 4}}, {1, 1, {0, 1, 4}}},
        {"the last but one", {3, 3, {0, 1, 2, 3}}, {4, 4, {0, 1, 2, 3, 4}}},
        {"an early one, with only the last left", {4, 1, {0, 1, 2, 3, 4}}, {4, 2, {0, 1, 2, 3, 4}}},
        {"the last", {4, 4, {0, 1, 2, 3, 4}}, {5, 0, {0, 1, 2, 3, 4}}},
        {"an early one of a finished theme", {5, 0, {0, 1, 2, 3, 4}}, {5, 1, {0, 1, 2, 3, 4}}},
        {"the last of a finished theme", {5, 4, {0, 1, 2, 3, 4}}, {5, 0, {0, 1, 2, 3, 4}}},
        {"one that is locked", {1, 2, {0, 1}}, {1, 1, {0, 1, 3}}},
    };
    for (const auto& [finished, before, after] : cases) {
        SCOPED_TRACE(finished);
        // The third field takes the last unlocked index, so a case needs at least one unlocked
        // level.
        const auto save = std::make_shared<LevelSave>(
            LevelSave{before.frontier, before.current, before.unlocked.back(), before.unlocked});
        ApplyProgressRule({fiveLevels, save});
        EXPECT_EQ(save->indexLevel, after.frontier);
        EXPECT_EQ(save->currentLevel, after.current);
        EXPECT_EQ(save->indexLevelsUnlocked, after.unlocked);
    }
}

}  // namespace
