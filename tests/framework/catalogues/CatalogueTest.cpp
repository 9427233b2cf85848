/*
 * Compares the shipped catalogues with the files they describe and tests the rules for moving
 * through levels. The first tests read the real assets through the data manager, so they also fail
 * when content is added without its entry. The later ones build small catalogues and saves by
 * hand, where the order and the unlocked levels are known exactly.
 */
#include "engine/render/Sprite.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataManager.h"
#include "framework/data/LevelContainer.h"
#include "framework/toolbox/assets/InGameAsset.h"
#include "support/ManagerTest.h"

using testing::ElementsAre;

namespace {

using CatalogueTest = ManagerTest;

TEST_F(CatalogueTest, EveryLevelFileIsInItsThemesCatalogueAtItsOwnNumber) {
    const auto themes = DataManager::Instance().GetAsset<ModeAsset>();
    for (const auto& [theme, folder] :
         {std::pair(ModeType::TOLVANE, "levels/tolvane"), std::pair(ModeType::MIRRET, "levels/mirret")}) {
        const AssetRef<LevelAsset> catalogue = themes->GetLevelAssetByMode(theme);
        // Equal counts, with each level at its own number below, mean that no level file is left
        // out.
        EXPECT_EQ(catalogue->GetCount(), std::ssize(Content::List(folder, ".svg")));
        EXPECT_TRUE(catalogue->SfxBgm());
        for (int i = 0; i < catalogue->GetCount(); ++i) EXPECT_EQ(catalogue->GetLevelContent(i).indexOrder, i);
        // One past the last level starts over at the first, whereas a negative index is an error.
        EXPECT_EQ(catalogue->GetLevelContent(catalogue->GetCount()).indexOrder, 0);
        EXPECT_THROW(catalogue->GetLevelContent(-1), std::out_of_range);
    }
    // A theme without a catalogue gives an empty reference and does not throw.
    EXPECT_FALSE(themes->GetLevelAssetByMode(ModeType{}));
}

TEST_F(CatalogueTest, EveryPenHasItsPicturesAndAnUnknownOneHasNone) {
    const auto pens = DataManager::Instance().GetAsset<SkinAsset>();
    for (const SkinContent& pen : pens->skinContents) {
        SCOPED_TRACE(pen.id);
        EXPECT_TRUE(pens->GetConceptByPenId(pen.id));
        const PenAsset& parts = pen.penAsset;
        // With y pointing up, ngoi has its middle below that of than.
        EXPECT_LT(parts.ngoi->Bounds().Center().y, parts.than->Bounds().Center().y);
        EXPECT_FALSE(parts.shadow->Bounds().IsEmpty());
    }
    EXPECT_FALSE(pens->GetConceptByPenId(-1));
}

TEST_F(CatalogueTest, SortingPutsTheListedIdsFirstAndTheRestInOrder) {
    LevelAsset catalogue;
    catalogue.levelsList = {{7}, {1}, {3}, {5}};
    // An empty list leaves the order alone, so 7 stays in front.
    catalogue.SortByID({});
    EXPECT_EQ(catalogue.levelsList.front().id, 7);

    catalogue.SortByID({5, 3, 99});
    std::vector<std::pair<int, int>> order;
    for (const LevelContent& level : catalogue.levelsList) order.emplace_back(level.indexOrder, level.id);
    // 5 and 3 come first as listed, and 99 is passed over because no level has it. 1 and 7 follow
    // by rising id, and indexOrder is numbered anew from 0.
    EXPECT_THAT(order, ElementsAre(std::pair(0, 5), std::pair(1, 3), std::pair(2, 1), std::pair(3, 7)));
}

TEST_F(CatalogueTest, ProgressKnowsItsHighestLevelAndTheEndOfItsTheme) {
    const LevelContainer theme{MakeAsset<LevelAsset>(), std::make_shared<LevelSave>()};
    theme.LevelAsset->levelsList.resize(10);
    for (const int level : {3, 2, 3}) theme.LevelSave->UnlockLevel(level);
    // Level 0 is unlocked from the start. The second 3 is not added again, and the others keep the
    // order in which they were unlocked.
    EXPECT_THAT(theme.LevelSave->indexLevelsUnlocked, ElementsAre(0, 3, 2));

    // The ten levels are numbered 0 to 9. Reaching 9 already counts as finished, and at 10, past
    // the end, the highest unlocked level, 3, is given instead.
    for (const auto& [frontier, highest, isFinished] : {std::tuple(8, 8, false), {9, 9, true}, {10, 3, true}}) {
        theme.LevelSave->indexLevel = frontier;
        EXPECT_EQ(theme.GetHighestLevel(), highest);
        EXPECT_EQ(theme.IsFinishAllLevelContent(), isFinished);
    }
}

TEST_F(CatalogueTest, SetHighestLevelChoosesWhereToGoOn) {
    struct Case {
        int frontier, current, chosen;
    };
    // Levels 0, 1 and 6 are unlocked in every case. With the frontier at 2, a player on 4 is sent
    // back to 2. With it at 10 there is nothing new ahead: 5 leads on to 6, 1 to 2, and 10 back to
    // 0.
    for (const Case& c : {Case{2, 4, 2}, {2, 1, 6}, {10, 5, 6}, {10, 10, 0}, {10, 1, 2}}) {
        LevelSave save{c.frontier, c.current, 6, {0, 1, 6}};
        save.SetHighestLevel(10);
        EXPECT_EQ(save.currentLevel, c.chosen) << c.frontier << " " << c.current;
    }
}

TEST_F(CatalogueTest, PickingAnotherIsAnErrorWhereThereIsNoOther) {
    InGameAsset asset;
    asset.colorActive = {*Color::Parse("#0a80ff"), Color::White()};
    // The choice is random, so it is repeated. With two candidates and one excluded, every draw
    // must give the other.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(LevelSave::RandomLevel(0, 2), 1);
        // The colour is named by six capital digits without the leading "#", both in the argument
        // and in the result.
        EXPECT_EQ(asset.GetHexActiveColorWithoutColor("FFFFFF"), "0A80FF");
    }
    asset.colorActive = {Color::White()};
    EXPECT_THROW(asset.GetHexActiveColorWithoutColor("FFFFFF"), std::invalid_argument);
    EXPECT_THROW(LevelSave::RandomLevel(0, 1), std::invalid_argument);
}

}  // namespace
