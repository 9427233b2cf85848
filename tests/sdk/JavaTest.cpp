/*
 * Exercises the bridge to Java on a simulated Android device: failed lookups, messages to objects,
 * toasts and vibration. The fixture relaunches on the android platform, since the activity cannot
 * be reached without it. Calls go out through Java classes and objects, and their effects are read
 * back from the world, the receiver or the rumble event after some time has run.
 */
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "sdk/Java.h"
#include "support/AppTest.h"

using testing::ElementsAre;

namespace {

// Adds up what arrives, so a message delivered twice would show as well as a lost one.
struct Receiver : Component, JavaMessageHandler {
    void OnJavaMessage(const std::string& message, const std::string& text) override { heard += message + ':' + text; }
    std::string heard;
};

class JavaTest : public AppTest {
protected:
    JavaTest() { Relaunch(R"({"platform": "android"})"); }
};

}  // namespace

TEST_F(JavaTest, WhatJavaLacksThrows) {
    EXPECT_THROW(JavaClass("no.such.Class"), JavaError);
    EXPECT_THROW(Java::CurrentActivity().Call("fly"), JavaError);
    EXPECT_THROW(JavaClass(Java::PlayerClass).GetStatic("nothing"), JavaError);
    EXPECT_THROW(JavaObject().Call("toString"), JavaError);

    // A class listed as missing throws even on Android, so a device without it can be tried out.
    Relaunch(R"({"platform": "android", "java": {"missing_classes": ["android.widget.Toast"]}})");
    EXPECT_THROW(JavaClass("android.widget.Toast"), JavaError);
    Relaunch();
    EXPECT_THROW(Java::CurrentActivity(), JavaError);
}

TEST_F(JavaTest, AMessageReachesTheNamedObjectOnALaterFrame) {
    auto& receiver = Object::Create("Listener").Add<Receiver>();
    // A message to an unknown name is dropped and must not hold up the next one.
    Java::SendMessage("Nobody", "OnAdEvent", "lost");
    Java::SendMessage("Listener", "OnAdEvent", "{}");
    EXPECT_EQ(receiver.heard, "");
    RunFrames();
    EXPECT_EQ(receiver.heard, "OnAdEvent:{}");
}

TEST_F(JavaTest, AToastReplacesTheLastAndLeavesInRealTime) {
    // With game time stopped, the toast can leave only by real time.
    Time::SetScale(0);
    for (const char* text : {"first", "second"}) {
        const JavaObject words = JavaClass("java.lang.String").New({text});
        JavaClass("android.widget.Toast")
            .CallStatic("makeText", {JavaObject(), words, 0})
            .As<JavaObject>()
            .Call("show");
    }
    RunSeconds(1);
    EXPECT_EQ(Find<Text>("Toast").GetText(), "second");
    RunSeconds(2.5);
    // By now 3.5 seconds have passed, and neither toast may be left.
    EXPECT_EQ(World::Find("Toast"), nullptr);
}

TEST_F(JavaTest, AVibrationPatternRepeatsUntilCancelled) {
    std::vector<int> rumbles;
    Device::Current().rumble.Add(&owner, [&rumbles](int milliseconds) { rumbles.push_back(milliseconds); });
    const auto vibrator = Java::CurrentActivity().Call("getSystemService", {"vibrator"}).As<JavaObject>();
    vibrator.Call("vibrate", {std::int64_t{70}});
    // The pattern alternates pause and rumble, and the 2 sends it back to the second pause. It
    // rumbles for 100 at once and for 200 after 0.2 seconds, then repeats the 200 at 0.5. The
    // cancel at 0.6 reports a 0, and nothing may follow.
    vibrator.Call("vibrate", {std::vector<std::int64_t>{0, 100, 100, 200}, 2});
    RunSeconds(0.6);
    vibrator.Call("cancel");
    RunSeconds(1);
    EXPECT_THAT(rumbles, ElementsAre(70, 100, 200, 200, 0));
}
