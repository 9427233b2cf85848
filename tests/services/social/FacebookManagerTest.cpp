/*
 * Launches the services with differing settings for the social SDK, then reads from the log and
 * the time scale how the game reacted.
 */
#include "support/ServicesTest.h"

using FacebookManagerTest = ServicesTest;

TEST_F(FacebookManagerTest, ReportsAnActivationOnlyOnceTheSdkRuns) {
    Launch(R"({"social": {"fails": true}})");
    EXPECT_EQ(Logged("Failed to Initialize the Facebook SDK"), 1);
    EXPECT_EQ(Logged("App activated"), 0);

    Launch();
    EXPECT_EQ(Logged("App activated"), 1);
    Place(R"({"components": {"FacebookManager": {}}})");
    EXPECT_EQ(Logged("App activated"), 2);
}

TEST_F(FacebookManagerTest, GameTimeStandsWhileTheSdkCoversTheGame) {
    Launch(R"({"social": {"delay": 2, "cover_seconds": 1}})");
    Time::SetScale(0.5f);
    // With the 0.5 s of `Launch` this ends at 2.5 s, within the cover from 2 to 3 s.
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}
