/*
 * Plays with the saved records through the live game objects and checks them against the text left
 * in the preferences. The fixture's helpers fetch DataUser and DataLevel from the running
 * DataManager, while Store and Stored go round it and read or write the Base64 text directly. A
 * test changes the objects, restarts or pauses the game, and then looks at either side. A function
 * given to Restart plants records that the restarted game then loads. Records are compared as
 * whole JSON strings, so the order of the keys is tested too.
 */
#include <fmt/core.h>

#include "engine/assets/Types.h"
#include "engine/storage/Storage.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/data/Base64.h"
#include "framework/data/DataCurrency.h"
#include "framework/data/DataLevel.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "support/ManagerTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Keys 20 and 21 are the numbers of TOLVANE and MIRRET. The text serves both as input and as the
// exact expected output, so its key order and spacing must match what the game writes.
constexpr const char* ExampleLevels =
    R"({"dictionaryList":[{"Key":20,"Value":{"indexLevel":3,"currentLevel":3,"unlockedLevel":3,)"
    R"("indexLevelsUnlocked":[0,1,2,3]},"index":0,"isKeyDuplicated":false},{"Key":21,"Value":{"indexLevel":0,)"
    R"("currentLevel":0,"unlockedLevel":0,"indexLevelsUnlocked":[0]},"index":1,"isKeyDuplicated":false}]})";

// Every member set apart from its default, with the date in another device's format.
constexpr const char* ExampleProfile =
    R"({"isNoAd":true,"startTimeString":"3/10/2027 2:37:00 PM","isVibrationOn":false,"isMusicOn":true,)"
    R"("isSoundOn":false,"SelectedPenId":4,"PenProcessingId":2,"PenProgressPercent":30,"PictureProgressPercent":40,)"
    R"("PictureProgressingId":1,"IsNotificationNewPenOn":true,"IsNotificationNewPictureOn":true,)"
    R"("ListPenUnlocked":[0,4,1],"ListCollectionItems":[{"modeType":21,"index":3}],)"
    R"("ListPaintingPictureUnlock":[{"Id":0,"IsDone":true,"LastIndex":5},{"Id":2,"IsDone":false,"LastIndex":0}]})";

// Fails in the middle of a save. One test lists it ahead of a working part to see that the working
// one is still saved.
class UnsavablePart : public GameData {
public:
    void SaveData() override { throw std::runtime_error("no room"); }
};

class SavedDataTest : public ManagerTest {
protected:
    using Report = std::tuple<bool, int, int, int>;

    // Looked up afresh at each call, because a restart replaces the objects. A reference kept from
    // before a Restart must not be used after it. The pointer is not checked, so a DataManager
    // holding a DataUser has to be running.
    static DataUser& User() { return *DataManager::Instance().GetData<DataUser>(); }
    // Gives the live record and not a copy, so a test can write to its fields and have the change
    // saved.
    static LevelSave& Progress(ModeType theme) {
        return *DataManager::Instance().GetData<DataLevel>()->GetDataByMode(theme);
    }
    static std::string Stored(const std::string& key) { return Base64::Decode(Prefs().GetString(key)); }
    static void Store(const std::string& key, const std::string& json) { Prefs().SetString(key, Base64::Encode(json)); }
    // Each UpdateData stands for one level won and moves the pen in progress on by 10 percent.
    static void Win(int levels) {
        for (int i = 0; i < levels; ++i) User().UpdateData();
    }
    // The lambda writes to a local by reference, so the report has to come before
    // HandleProgressCurrentPenRewardUI returns. The tuple starts as (false, 0, 0, 0). Its last two
    // numbers are the percentages before and after the step.
    Report PenReport() {
        Report report;
        User().HandleProgressCurrentPenRewardUI({&owner, [&](auto... values) { report = {values...}; }}, 10);
        return report;
    }
};

TEST(Base64Test, UsesTheStandardFormAndRefusesAnyOther) {
    // The lengths cover the paddings: one byte left over needs two signs, two bytes need one, and
    // six bytes need none. The last case splits into the six-bit values 62, 63, 62, 63, which
    // gives both characters outside letters and digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding left out, a single character that holds only six bits, data after the
    // padding, and the URL alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm-_"}) EXPECT_THROW(Base64::Decode(text), std::invalid_argument);
}

TEST_F(SavedDataTest, AFirstRunStoresTheProfileAndLeavesTheLevelsUntilAPause) {
    EXPECT_EQ(Stored("DataUser"),
              R"({"isNoAd":false,"startTimeString":"2027-03-10T14:37:00","isVibrationOn":true,"isMusicOn":true,)"
              R"("isSoundOn":true,"SelectedPenId":0,"PenProcessingId":1,"PenProgressPercent":0,)"
              R"("PictureProgressPercent":0,"PictureProgressingId":1,"IsNotificationNewPenOn":false,)"
              R"("IsNotificationNewPictureOn":false,"ListPenUnlocked":[0],"ListCollectionItems":[],)"
              R"("ListPaintingPictureUnlock":[{"Id":0,"IsDone":false,"LastIndex":0}]})");
    // The profile is written during the first launch, but nothing has saved the levels yet.
    EXPECT_FALSE(Prefs().HasKey("DataLevel"));

    // These calls fill indexLevelsUnlocked up to 3 and raise currentLevel and unlockedLevel. The
    // test sets indexLevel itself on the next line.
    for (const int level : {1, 2, 3}) Progress(ModeType::TOLVANE).UpdateCurrentLevel(level);
    Progress(ModeType::TOLVANE).indexLevel = 3;
    // Pausing makes DataManager save its parts, and this is what first creates the DataLevel key.
    app->SetPaused(true);
    EXPECT_EQ(Stored("DataLevel"), ExampleLevels);
}

TEST_F(SavedDataTest, ARecordWrittenElsewhereLoadsAndIsSavedBackUnchanged) {
    Restart([] {
        Store("DataLevel", ExampleLevels);
        Store("DataUser", ExampleProfile);
    });
    EXPECT_EQ(Progress(ModeType::TOLVANE).indexLevel, 3);
    EXPECT_EQ(User().GetSelectedPen(), 4);
    EXPECT_EQ(User().GetDataPaintingPictureUnlocked(0).LastIndex, 5);
    EXPECT_TRUE(User().IsContainInCollection(ModeType::MIRRET, 3));
    // With the planted text gone, whatever is found below must have been written by SaveAllData.
    // The date has to come back in the format it arrived in.
    for (const char* key : {"DataLevel", "DataUser"}) Prefs().DeleteKey(key);
    DataManager::Instance().SaveAllData();
    EXPECT_EQ(Stored("DataLevel"), ExampleLevels);
    EXPECT_EQ(Stored("DataUser"), ExampleProfile);
}

TEST_F(SavedDataTest, ProgressAndProfileSurviveARelaunch) {
    // Ten wins finish pen 1 and earn picture 1, and three more bring pen 2 to 30 percent. That is
    // why pen 1 can be selected and picture 1 can be saved below.
    Win(13);
    User().SetMusic(false);
    User().SetSelectedPen(1);
    User().SavePaintingPictureLevel(1, 4, true);
    std::vector<bool> added;
    // The same item is added twice. The callback answers true and then false, and the stored list
    // holds it once.
    for (int i = 0; i < 2; ++i) {
        User().AddCollection(ModeType::MIRRET, 2, {&owner, [&](bool isNew) { added.push_back(isNew); }});
    }
    // Unlocks level 7 alone. The levels between are not filled in, so the list reads 0, 7.
    Progress(ModeType::MIRRET).UnlockLevel(7);

    Restart();
    EXPECT_FALSE(User().HasMusic());
    EXPECT_TRUE(User().HasSound());
    EXPECT_EQ(User().GetSelectedPen(), 1);
    EXPECT_EQ(User().GetPenProcessing(), 2);
    EXPECT_EQ(User().PenUnlockPercent(), 30);
    EXPECT_EQ(User().GetDataPaintingPictureUnlocked(1).LastIndex, 4);
    EXPECT_THAT(added, ElementsAre(true, false));
    EXPECT_THAT(Stored("DataUser"), HasSubstr(R"("ListCollectionItems":[{"modeType":21,"index":2}])"));
    EXPECT_THAT(Progress(ModeType::MIRRET).indexLevelsUnlocked, ElementsAre(0, 7));
}

TEST_F(SavedDataTest, ADamagedProfileIsKeptAsideAndCostsNoLevelProgress) {
    Progress(ModeType::TOLVANE).indexLevel = 5;
    // Each text fails at a later stage: decoding the Base64, parsing the JSON, and reading a
    // number where a list belongs.
    for (const std::string& damaged :
         {std::string("not Base64!"), Base64::Encode(R"({"isNoAd":)"), Base64::Encode(R"({"ListPenUnlocked":7})")}) {
        Restart([&] { Prefs().SetString("DataUser", damaged); });
        // The second restart loads the replacement profile. It must neither complain again nor
        // overwrite the copy kept aside, hence three complaints in all for six restarts.
        Restart();
        EXPECT_EQ(Prefs().GetString("DataUser_Damaged"), damaged);
        EXPECT_TRUE(User().IsUnlockPen(0));
        EXPECT_EQ(Progress(ModeType::TOLVANE).indexLevel, 5);
    }
    EXPECT_EQ(Logged("is damaged"), 3);
}

TEST_F(SavedDataTest, StoredNonsenseStillGivesAPenAndALevel) {
    // An unknown pen, and one that is not owned.
    for (const int selected : {5, 99}) {
        Restart([selected] {
            // The percentage is the largest 32-bit int, so adding a win's 10 to it unchecked would
            // overflow. Pen 98 cannot be worked towards, the list of owned pens is absent, and
            // "Other" is a key the profile does not have.
            Store("DataUser", fmt::format(R"({{"SelectedPenId":{},"PenProcessingId":98,)"
                                          R"("PenProgressPercent":2147483647,"Other":1}})",
                                          selected));
            // TOLVANE has no entry at all and MIRRET has negative numbers. Both must end up at
            // level 0 with only level 0 unlocked.
            Store("DataLevel",
                  R"({"dictionaryList":[{"Key":21,"Value":{"indexLevel":-4,"indexLevelsUnlocked":[-1]}}]})");
        });
        EXPECT_EQ(User().GetSelectedPen(), 0);
        EXPECT_TRUE(User().IsUnlockPen(0));
    }
    // One win is enough for pen 1. The huge percentage was therefore kept near the top and not
    // reset, since a win from 0 would only reach 10.
    Win(1);
    EXPECT_TRUE(User().IsUnlockPen(1));
    for (const ModeType theme : {ModeType::TOLVANE, ModeType::MIRRET}) {
        EXPECT_EQ(Progress(theme).indexLevel, 0);
        EXPECT_THAT(Progress(theme).indexLevelsUnlocked, ElementsAre(0));
    }
}

TEST_F(SavedDataTest, ThePenReportIsAlwaysThatOfTheStepJustApplied) {
    Win(1);
    EXPECT_EQ(PenReport(), Report(false, 1, 0, 10));
    Win(3);
    EXPECT_EQ(PenReport(), Report(false, 1, 30, 40));
    Win(6);
    EXPECT_EQ(PenReport(), Report(true, 1, 90, 100));
    EXPECT_TRUE(User().GetNotificationNewPen());

    // Pen 2 stands at 40 percent when it is unlocked directly. The next win starts pen 3 from 0,
    // so the 40 is not carried over.
    Win(4);
    User().UnlockPen(2, true);
    Win(1);
    EXPECT_EQ(PenReport(), Report(false, 3, 0, 10));

    // Nine wins take pen 3 from 10 to 100. No pen is left to work towards, so the id becomes -1
    // and the report is all zeros, and both stay so after a restart.
    Win(9);
    EXPECT_EQ(PenReport(), Report(false, 0, 0, 0));
    Restart();
    Win(1);
    EXPECT_EQ(PenReport(), Report(false, 0, 0, 0));
    EXPECT_THAT(Stored("DataUser"), HasSubstr(R"("PenProcessingId":-1,"PenProgressPercent":0)"));
    EXPECT_THAT(Stored("DataUser"), HasSubstr(R"("ListPenUnlocked":[0,1,2,3])"));
}

TEST_F(SavedDataTest, TheTenthLevelEarnsAPicture) {
    Win(9);
    // Picture 1 is not earned yet, so this must not create an entry for it. An Id of -1 is the
    // answer for a picture that is not unlocked.
    User().SavePaintingPictureLevel(1, 3, true);
    EXPECT_EQ(User().GetDataPaintingPictureUnlocked(1).Id, -1);
    // The first of these wins is the tenth and earns picture 1. The other two find nothing left to
    // earn and log so, hence the count of 2 below.
    Win(3);
    EXPECT_EQ(User().GetDataPaintingPictureUnlocked(1).Id, 1);
    EXPECT_EQ(User().GetDataPaintingPictureUnlocked(2).Id, -1);
    EXPECT_EQ(Logged("Unlock last picture !"), 1);
    EXPECT_EQ(Logged("All picture unlocked"), 2);
}

TEST_F(SavedDataTest, APartThatCannotSaveDoesNotStopTheOthers) {
    Relaunch();
    Types::Register<UnsavablePart>();
    // Doubled braces are fmt's escape for single ones. "Bad" comes first in the list, so a save
    // that stopped at the first exception would never reach "Money".
    Place(fmt::format(R"({{"name": "Data", "components": {{"DataManager": {{"gameDatasList": ["Bad", "Money"]}}}},
        "children": [{{"name": "Bad", "components": {{"{}": {{}}}}}},
                     {{"name": "Money", "components": {{"DataCurrency": {{}}}}}}]}})",
                      TypeName<UnsavablePart>()));
    EXPECT_EQ(Stored("DataCurrency"), R"({"dataList":[0]})");
    DataManager::Instance().GetData<DataCurrency>()->Credit(CurrencyType::Gold, 5, false, "test");

    app->SetPaused(true);
    // The exception is reported as one fault, and the loop over the parts goes on to store the 5
    // gold.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("no room")));
    EXPECT_EQ(Stored("DataCurrency"), R"({"dataList":[5]})");
    FindObject("Data").DestroyNow();
}

TEST_F(SavedDataTest, LookupsAreByExactTypeAndStopAtAnEmptyEntry) {
    DataManager& data = DataManager::Instance();
    EXPECT_TRUE(data.GetAsset<ModeAsset>());
    // Asking for a base type finds nothing, although parts derived from it are present. Such a
    // miss is not logged.
    EXPECT_FALSE(data.GetAsset<GameAsset>());
    EXPECT_FALSE(data.GetData<GameData>());
    EXPECT_EQ(Logged("Missing"), 0);

    // The destroyed part leaves an empty entry ahead of DataLevel. The search ends there and names
    // the type it was looking for, so DataLevel is not found although it still exists.
    FindObject("DataUser").DestroyNow();
    EXPECT_FALSE(data.GetData<DataLevel>());
    EXPECT_EQ(Logged("Missing GameData: DataLevel"), 1);
    data.GetObject().DestroyNow();
}

TEST_F(SavedDataTest, MoneyIsTakenOnlyWhenThereIsEnough) {
    auto& money = Object::Create("Money").Add<DataCurrency>();
    std::vector<int> amounts;
    money.OnValueChange.Add(&owner, [&](CurrencyType, int amount, bool) { amounts.push_back(amount); });
    // A new DataCurrency has no entry for gold until something is credited.
    EXPECT_THROW(money.GetCurrency(CurrencyType::Gold), std::out_of_range);

    money.Credit(CurrencyType::Gold, 0, true, "gift");
    money.Credit(CurrencyType::Gold, 5, true, "gift");
    EXPECT_FALSE(money.Debit(CurrencyType::Gold, 7, true, "shop"));
    EXPECT_TRUE(money.Debit(CurrencyType::Gold, 5, true, "shop"));
    // The event carries the new balance and not the change: 5 after the credit, 0 after the debit.
    // The credit of 0 and the refused debit of 7 raise none.
    EXPECT_THAT(amounts, ElementsAre(5, 0));
}

}  // namespace
