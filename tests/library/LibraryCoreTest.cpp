/*
 * Checks singletons, event channels, a serialized dictionary, preferences and UI focus inside a
 * test application. The tests place objects from JSON or create them directly, run frames where
 * needed, and compare hook calls, stored values and log counts. Small helper components record
 * lifecycle hooks, look a singleton up early, and open a listener's channel and response to the
 * tests.
 */
#include <fmt/core.h>

#include "engine/assets/Types.h"
#include "engine/storage/Storage.h"
#include "library/MonoSingleton.h"
#include "library/PrefManager.h"
#include "library/SerializableDictionary.h"
#include "library/UIFocus.h"
#include "library/events/AbstractEventChannelListener.h"
#include "library/events/Bus.h"
#include "library/events/ValueEventChannels.h"
#include "library/settings/Settings.h"
#include "support/AppTest.h"

using namespace MyLib;
using testing::ElementsAre;

namespace {

class Traced : public MyLib::MonoSingleton<Traced> {
public:
    std::vector<std::string> calls;

private:
    void RegisterEvent() override { calls.emplace_back("register"); }
    void UnRegisterEvent() override { calls.emplace_back("unregister"); }
    void InitInstance() override { calls.emplace_back("init"); }
    void PostEvent() override { calls.emplace_back("post"); }
};

// Looks the settings up before they wake.
struct EarlyAsker : Component {
    // Keeps the answer so that the test can compare it with the instance that wakes later.
    void OnCreate() override { found = Settings::Instance(); }
    Ref<Settings> found;
};

// The using-declarations make both base members public, so a test can assign the channel and add a
// response.
struct IntListener : AbstractEventChannelListener<IntEventChannelSO, int> {
    using AbstractEventChannelListener::EventChannel;
    using AbstractEventChannelListener::Response;
};

using LibraryCoreTest = AppTest;

TEST_F(LibraryCoreTest, ABehaviourRegistersAtEachEnablingAndInitialisesOnce) {
    auto& traced = Object::Create("Traced").Add<Traced>();
    RunFrames();
    traced.SetEnabled(false);
    traced.SetEnabled(true);
    RunFrames();
    // Disabling and enabling again adds one "unregister" and one "register", but no second "init"
    // or "post".
    EXPECT_THAT(traced.calls, ElementsAre("register", "init", "post", "unregister", "register"));
}

TEST_F(LibraryCoreTest, TheFirstSingletonWinsAndNoneIsMadeWhileQuitting) {
    const Ref<Traced> temporary = Traced::Instance();
    EXPECT_EQ(temporary->GetObject().name, "Temp Instance of " + TypeName<Traced>());
    const Ref<Object> duplicate = Object::Create("Duplicate");
    // The empty list shows that a duplicate runs none of its hooks. It takes its whole object down
    // with it, which is why the Ref turns false.
    EXPECT_THAT(duplicate->Add<Traced>().calls, ElementsAre());
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Traced::Instance(), temporary);
    EXPECT_EQ(Logged("a temporary one is created."), 1);
    EXPECT_EQ(Logged("is already exist! Destroying self..."), 1);

    // Quitting comes last, because from then on Instance returns nothing instead of making another
    // temporary.
    World::Current().Quit();
    EXPECT_FALSE(Traced::Instance());
}

TEST_F(LibraryCoreTest, OnlyAPersistentSingletonOutlivesItsScene) {
    const Ref<Traced> passing = Traced::Instance();
    const Ref<Object> kept = Place(R"({"components": {"MyLib.Settings": {"_isPersistent": true}}})");
    World::Current().ClearScene();
    EXPECT_FALSE(passing);
    // Also shows that Instance finds the survivor, since a new temporary would sit on a different
    // object.
    EXPECT_EQ(kept, &Settings::Instance()->GetObject());
}

TEST_F(LibraryCoreTest, APersistentSingletonFoundBeforeItWakesIsKeptAllTheSame) {
    Types::Register<EarlyAsker>();
    // The asking child stands first, so its OnCreate runs before "Kept" wakes. The doubled braces
    // are literal ones to fmt.
    const Ref<Object> tree = Place(fmt::format(R"({{"children": [{{"components": {{"{}": {{}}}}}},
        {{"name": "Kept", "components": {{"MyLib.Settings": {{"_isPersistent": true}}}}}}]}})",
                                               TypeName<EarlyAsker>()));
    const Ref<Settings> found = tree->Children().front()->Require<EarlyAsker>().found;
    ASSERT_EQ(found, &Find<Settings>("Kept"));
    World::Current().ClearScene();
    EXPECT_TRUE(found);
    EXPECT_EQ(Logged("a temporary one is created."), 0);
}

TEST_F(LibraryCoreTest, AListenerHearsItsChannelOnlyWhileEnabled) {
    std::vector<int> heard;
    auto& listener = Object::Create("Listener").Add<IntListener>();
    listener.Response.Add(&owner, [&](int value) { heard.push_back(value); });
    // With the listener disabled first, the channel is already assigned by the time the loop
    // enables it for value 1.
    listener.SetEnabled(false);
    listener.EventChannel = MakeAsset<IntEventChannelSO>();
    for (const int value : {1, 2, 3}) {
        listener.SetEnabled(value != 2);
        listener.EventChannel->RaiseEvent(value);
    }
    Bus<GameOverEvent>::OnEvent().Add(&owner, [&](GameOverEvent) { heard.push_back(0); });
    Bus<GameOverEvent>::Raise({});
    EXPECT_THAT(heard, ElementsAre(1, 3, 0));
}

TEST_F(LibraryCoreTest, ADictionaryLoadsTheFirstOfAKeyAndKeepsItsListsOrder) {
    auto dictionary = FromJson<SerializableDictionary<int, std::string>>(R"({"dictionaryList": [
        {"Key": 9, "Value": "gone"}, {"Key": 20, "Value": "a", "isKeyDuplicated": true}, {"Key": 20, "Value": "b"}]})");
    // The first entry for 20 wins even though its stored flag calls it a duplicate. The flags are
    // worked out afresh, as the saved text below shows.
    EXPECT_EQ(dictionary[20], "a");
    EXPECT_THROW(dictionary[5], std::out_of_range);
    EXPECT_THROW(dictionary.Add(20, "again"), std::invalid_argument);

    dictionary.Set(5, "new");
    dictionary.Set(20, "c");
    dictionary.Remove(9);
    // Set changes the first 20 in place and appends 5, and removing 9 moves the rest up, so the
    // indexes run 0, 1, 2. The shadowed "b" is saved as well.
    EXPECT_EQ(ToJson(dictionary), R"({"dictionaryList":[{"Key":20,"Value":"c","index":0,"isKeyDuplicated":false},)"
                                  R"({"Key":20,"Value":"b","index":1,"isKeyDuplicated":true},)"
                                  R"({"Key":5,"Value":"new","index":2,"isKeyDuplicated":false}]})");
}

TEST_F(LibraryCoreTest, FlagsAreTheInteger1AndLongsAreText) {
    EXPECT_TRUE(PrefManager::GetBool("flag", true));
    for (const int stored : {-1, 0, 1, 2}) {
        Prefs().SetInt("flag", stored);
        // Stored values other than 1 read as false, -1 and 2 included. The default of true counts
        // just while the key is missing.
        EXPECT_EQ(PrefManager::GetBool("flag", true), stored == 1);
    }
    PrefManager::SetBool("flag", true);
    EXPECT_EQ(Prefs().GetInt("flag", 5), 1);

    EXPECT_EQ(PrefManager::GetLong("long", -9'000'000'000), -9'000'000'000);
    // Stored text that is not wholly a 64-bit integer reads as 0, not as the default 7. The last
    // string is all digits but overflows.
    for (const char* text : {"12a", "", "1.5", "99999999999999999999"}) {
        Prefs().SetString("long", text);
        EXPECT_EQ(PrefManager::GetLong("long", 7), 0) << text;
    }
}

TEST_F(LibraryCoreTest, OnlyElementsOnTheUiLayerTakeTheFocus) {
    MoveTo(settings.windowSize / 2.0f);
    EXPECT_FALSE(UIFocus::CheckFocus());
    Place(R"({"components": {"Canvas": {}},
        "children": [{"name": "Sheet", "size": 200, "components": {"Image": {"raycastTarget": true}}}]})");
    RunFrames();
    EXPECT_FALSE(UIFocus::CheckFocus());
    FindObject("Sheet").layer = Layer::UI;
    // The new layer counts at once, without another frame.
    EXPECT_TRUE(UIFocus::CheckFocus());
}

}  // namespace
