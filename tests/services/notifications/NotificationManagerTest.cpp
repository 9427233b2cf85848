#include "services/notifications/NotificationHelper.h"
#include "support/ServicesTest.h"

using namespace std::chrono_literals;

namespace {

class NotificationManagerTest : public ServicesTest {
protected:
    Json::Array Schedule() const { return Json::Parse(TakeLines("notifications.json").at(0)).AsArray(); }
};

}  // namespace

TEST_F(NotificationManagerTest, EachLaunchSchedulesTheNextThirtyDays) {
    struct Case {
        const char* launch;
        std::size_t day;
        const char* fireTime;
    };
    const Case cases[] = {
        {"2027-03-10T14:37:10", 1, "2027-03-11T15:00:00"},  {"2027-03-10T14:37:10", 2, "2027-03-12T13:00:00"},
        {"2027-03-10T14:37:10", 3, "2027-03-13T16:00:00"},  {"2027-03-10T14:37:10", 4, "2027-03-14T12:00:00"},
        {"2027-03-10T23:20:00", 1, "2027-03-12T00:00:00"},  {"2027-03-10T00:20:00", 4, "2027-03-13T22:00:00"},
        {"2027-01-31T10:00:00", 30, "2027-03-02T09:00:00"}, {"2027-02-10T10:00:00", 30, "2027-03-12T09:00:00"},
    };
    for (const Case& test : cases) {
        LaunchAt(test.launch);
        const Json::Array schedule = Schedule();
        ASSERT_EQ(schedule.size(), 30);
        EXPECT_EQ(schedule[test.day - 1].At("fireTime").AsString(), test.fireTime) << test.launch;
    }
}

TEST_F(NotificationManagerTest, ARefusedPermissionIsReportedAndStopsNothing) {
    Launch(R"({"notifications": {"permission": "denied", "delay": 2}})");
    EXPECT_EQ(Schedule().size(), 30);

    std::optional<PermissionStatus> answer;
    NotificationHelper::Instance().RequestPermision({&owner, [&answer](PermissionStatus status) { answer = status; }});
    RunSeconds(1);
    EXPECT_FALSE(answer);
    RunSeconds(1);
    EXPECT_EQ(answer, PermissionStatus::Denied);
    EXPECT_FALSE(NotificationHelper::Instance().IsPermissionGranted());
}

TEST_F(NotificationManagerTest, TheHelperCancelsAndSendsWithEveryOption) {
    Launch(R"({"notifications": {"opened_with": "gift"}})");
    auto& helper = NotificationHelper::Instance();
    EXPECT_TRUE(helper.IsPermissionGranted());
    EXPECT_EQ(helper.AppWasOpenFromNotification(), "gift");

    helper.Initialize(true);
    helper.SendNotification("Hi", "there", 1h, "", "large", "data", 24h);
    RunFrames();
    EXPECT_EQ(Json(Schedule()).Dump(),
              R"([{"title":"Hi","text":"there","fireTime":"2027-03-10T15:37:00","intentData":"data",)"
              R"("repeatSeconds":86400}])");
}
