/*
 * Checks how a singleton is looked up when it is missing, when a second one appears and when it is
 * asked for before its own creation, by counting the calls of Initiate().
 */
#include "framework/MonoSingleton.h"
#include "support/AppTest.h"

namespace {

class Counter : public MonoSingleton<Counter> {
public:
    void Initiate() override { ++initiations; }
    int initiations = 0;
};

class EarlyAsker : public Component {
    void OnCreate() override { Counter::Instance(); }
};

using MonoSingletonTest = AppTest;

TEST_F(MonoSingletonTest, AMissingInstanceIsMadeOnceAndALaterOneReplacesIt) {
    Counter& temporary = Counter::Instance();
    EXPECT_EQ(temporary.GetObject().name, "Temp Instance of " + TypeName<Counter>());
    // An instance made by a lookup has been initiated twice, one that arrives by itself only once,
    // so Initiate() must bear a second call.
    EXPECT_EQ(Counter::Instance().initiations, 2);
    EXPECT_EQ(Logged("a temporary one is created."), 1);
    // The game gets over it, but a test or a drive that did not ask for it fails.
    EXPECT_THAT(Log::TakeFaults(),
                testing::ElementsAre("No instance of " + TypeName<Counter>() + ", a temporary one is created."));

    Counter& later = Object::Create("Later").Add<Counter>();
    EXPECT_EQ(&Counter::Instance(), &later);
    EXPECT_EQ(later.initiations, 1);
    later.GetObject().DestroyNow();
    // The temporary instance was only set aside and takes over again.
    EXPECT_EQ(&Counter::Instance(), &temporary);
}

TEST_F(MonoSingletonTest, ALookupBeforeCreationFindsAndInitiatesTheScenesInstance) {
    Object& object = Object::Create("Managers");
    // Kept inactive until both components are there, so that EarlyAsker, added first, asks before
    // Counter has been created.
    object.SetActive(false);
    object.Add<EarlyAsker>();
    const Counter& counter = object.Add<Counter>();
    object.SetActive(true);
    EXPECT_EQ(counter.initiations, 2);
    EXPECT_EQ(Logged("No instance"), 0);
}

}  // namespace
