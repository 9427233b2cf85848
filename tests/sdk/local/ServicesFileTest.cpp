/*
 * Feeds malformed service settings to a launch and checks that each ends in a ContentError whose
 * text points to the place. The first table covers contents, from an empty text to misspelt keys
 * and wrong types, and the last loop covers paths that cannot be read.
 */
#include "app/Game.h"
#include "support/AppTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

using ServicesFileTest = AppTest;

TEST_F(ServicesFileTest, ABadFileIsOneErrorThatNamesThePlace) {
    // Nested keys are reported with dots, but a dot inside a key is no shortcut: "fetch.delay" at
    // the top level is unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"", "services.json: "},
        {"[]", "services.json: "},
        {R"({"platfrom": "android"})", R"(unknown key "platfrom")"},
        {R"({"fetch": {"dealy": 1}})", R"(unknown key "fetch.dealy")"},
        {R"({"fetch.delay": 1})", R"(unknown key "fetch.delay")"},
        {R"({"fetch": 1})", "fetch: expected an object"},
        {R"({"fetch": {"delay": "long"}})", "fetch.delay: "},
        {R"({"fetch": {"delay": -1}})", "fetch.delay: a number of seconds cannot be negative"},
        {R"({"platform": "toaster"})", R"(platform: "toaster" is not one of desktop, android)"},
        {R"({"remote_config": []})", "remote_config: "},
        {R"({"mediation": {"throws": "yes"}})", "mediation.throws: "},
        {R"({"consent_form": {"throw": true}})", R"(unknown key "consent_form.throw")"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Relaunch(text); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
    }
    // A directory exists but is no readable file, so it must give the same error as an absent one.
    for (const std::filesystem::path& missing : {DataDir() / "absent.json", DataDir()}) {
        EXPECT_THAT([&] { SetUpGame(missing); }, ThrowsMessage<ContentError>(HasSubstr("cannot be read")));
    }
}
