/*
 * Waits for events that a component publishes by name, both through a routine made by the wait and
 * with co_await inside a coroutine. The referee raises its callback lists by hand, so a test
 * decides exactly when an event fires. The wait must take one firing, let go of the event
 * afterwards or when stopped, and refuse an event it cannot match.
 */
#include "library/kits/waiting/WaitUntilEvent.h"
#include "support/AppTest.h"

using namespace MyLib;

namespace {

class Referee : public Component {
public:
    void Describe(Fields& fields) override {
        // The waits look events up by these strings, so they must agree with the names that the
        // tests pass.
        fields.Event("Whistled", whistled);
        fields.Event("Scored", scored);
    }
    Routine AwaitWhistle() {
        // The wait lives in the coroutine's frame, so stopping the routine must also end its
        // subscription.
        const WaitUntilEvent<> whistle(*this, "Whistled");
        co_await whistle;
        hasHeard = true;
    }

    CallbackList<> whistled;
    CallbackList<int, const std::string&> scored;
    bool hasHeard = false;
};

class WaitUntilEventTest : public AppTest {
protected:
    Referee& referee = Object::Create("Referee").Add<Referee>();
};

TEST_F(WaitUntilEventTest, TakesTheFirstFiringOnly) {
    std::string heard;
    WaitUntilEvent<int, const std::string&> wait(referee, "Scored", {&owner, [&](int goals, const std::string& name) {
                                                                         heard += std::to_string(goals) + name;
                                                                     }});
    const RoutineHandle routine = referee.Start(wait.AsEnumerator());
    RunFrames(3);
    EXPECT_TRUE(routine.IsRunning());

    referee.scored.Raise(3, "Lumi");
    // The wait is over as soon as the event is raised, before any frame runs. The routine notices
    // on the next frame, and the second firing in between must not replace the result.
    EXPECT_FALSE(wait.keepWaiting());
    referee.scored.Raise(4, "Okki");
    RunFrames();
    EXPECT_EQ(heard, "3Lumi");
    EXPECT_EQ(wait.Result, std::tuple(3, "Lumi"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(WaitUntilEventTest, ARoutineWaitsForItAndAStoppedOneLetsGo) {
    // An empty callback list after the stop shows that no listener is left pointing at the ended
    // wait.
    referee.Start(referee.AwaitWhistle()).Stop();
    RunFrames();
    EXPECT_TRUE(referee.whistled.IsEmpty());

    referee.Start(referee.AwaitWhistle());
    RunFrames(3);
    EXPECT_FALSE(referee.hasHeard);
    referee.whistled.Raise();
    RunFrames();
    EXPECT_TRUE(referee.hasHeard);
}

TEST_F(WaitUntilEventTest, RefusesAnUnknownOrMismatchedEvent) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { WaitUntilEvent<>(referee, "Won"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("Won")));
    // The name exists here, but the event carries an int and a string where the wait asks for an
    // int alone.
    EXPECT_THAT([&] { WaitUntilEvent<int>(referee, "Scored"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("Scored")));
}

}  // namespace
