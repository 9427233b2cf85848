/*
 * Hands update settings as JSON to the manager on `ForcedUpdate` and takes its answer from whether
 * the `UpdateNotice` popup is active afterwards. The log tells a refusal for an unreadable version
 * from a plain no.
 */
#include "engine/core/Device.h"
#include "services/update/InAppUpdateManager.h"
#include "support/ServicesTest.h"

namespace {

class InAppUpdateManagerTest : public ServicesTest {
protected:
    InAppUpdateManagerTest() { Launch(); }

    bool Asks(const std::string& json) {
        Object& popup = *FindObject("ForcedUpdate").Find("UpdateNotice");
        // Hidden first, so that a popup left open by an earlier call cannot pass for this call's
        // answer.
        popup.SetActive(false);
        Find<InAppUpdateManager>("ForcedUpdate").CheckForUpdate(json);
        return popup.IsActiveSelf();
    }
    bool Asks(const std::string& installed, const std::string& required) {
        Device::Current().appVersion = installed;
        return Asks(R"({"isEnabled": true, "minVersion": ")" + required + "\"}");
    }
    int Errors() const { return Logged("Error parsing or comparing version: "); }
};

}  // namespace

TEST_F(InAppUpdateManagerTest, AsksOnlyAnOlderVersion) {
    // The parts compare as numbers, 9 before 10; as text, 1.9.5 would come after 1.10.
    EXPECT_TRUE(Asks("1.9.5", "1.10"));
    // A missing part ranks below a zero, so 1.2 is older than 1.2.0, but not the reverse.
    EXPECT_TRUE(Asks("1.2", "1.2.0"));
    EXPECT_TRUE(Asks("1.2.3.4", "1.2.3.5"));
    EXPECT_FALSE(Asks("1.2.0", "1.2"));
    EXPECT_FALSE(Asks("1.2.0", "1.2.0"));
    EXPECT_FALSE(Asks(R"({"isEnabled": false, "minVersion": "9.0"})"));
    EXPECT_FALSE(Asks("null"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(InAppUpdateManagerTest, WhatCannotBeReadIsLoggedAndAsksNothing) {
    int errors = 0;
    for (const char* required : {"", "9", "9.", "9.0.", "9..0", "9.0.0.0.0", "9.-0", "9.0b", "9.2147483648"}) {
        EXPECT_FALSE(Asks("1.0", required)) << required;
        // The count must rise by exactly one for each text.
        EXPECT_EQ(Errors(), ++errors) << required;
    }
    EXPECT_FALSE(Asks("1.0-beta", "9.0"));
    EXPECT_FALSE(Asks("{broken"));
    EXPECT_EQ(Errors(), errors + 2);
    EXPECT_FALSE(Asks(""));
    EXPECT_EQ(Logged("JSON string from Remote Config is null or empty."), 1);
}
