#pragma once

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "sdk/local/ads/FullScreenCard.h"
#include "services/ads/AdsManager.h"
#include "support/ServicesTest.h"

// The running services over an empty scene, with a view of what the ads show and report.
class AdsTest : public ServicesTest {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* Analytics = "analytics.jsonl";
    static constexpr const char* Attribution = "attribution.jsonl";
    static constexpr const char* InterstitialsOn =
        R"("inter_ad_on_off_user_organic": true, "inter_ad_capping_time_user_organic": 20)";

    // Both are JSON members without their braces: the remote values, and the services file's other keys.
    void Begin(const std::string& remote = "", const std::string& others = "") {
        Relaunch(R"({"remote_config": {)" + remote + "}" + (others.empty() ? "" : ", " + others) + "}");
        RunStartUpHooks();
    }
    // The same, and waits until the formats have loaded.
    void Launch(const std::string& remote = "", const std::string& others = "") {
        Begin(remote, others);
        RunSeconds(1);
        TakeLines(Analytics);
        TakeLines(Attribution);
    }

    static AdsManager& Ads() { return AdsManager::Instance(); }
    static bool IsFullScreenUp() { return FullScreenCard::Current(); }
    static bool IsUp(std::string_view view) { return World::Find(view); }
    static Rect RectOf(std::string_view view) { return Ui::ScreenRect(FindObject(view).Child(0)); }

    // A continuation that counts its calls in `calls`.
    Callback<> Counted() {
        return {&owner, [this] { ++calls; }};
    }
    void TapOn(std::string_view name) {
        RunFrames();
        Tap(Middle(name));
        RunFrames(2);
    }
    void CloseAd() {
        ASSERT_TRUE(IsFullScreenUp());
        RunFrames();
        Tap(Ui::ScreenRect(FullScreenCard::Current()->CloseButton().GetObject()).Center());
        RunFrames(2);
    }
    // Asks for an interstitial, and closes it if one comes.
    bool TryInterstitial(bool ignoreCapping = false) {
        Ads().ShowInterstitial(Counted(), "Test", ignoreCapping);
        if (!IsFullScreenUp()) return false;
        CloseAd();
        return true;
    }

    // What has been written to an event file by the next frame, since the last look at it.
    std::vector<Json> TakeRecords(const std::string& file) {
        RunFrames();
        std::vector<Json> records;
        for (const std::string& line : TakeLines(file)) records.push_back(Json::Parse(line));
        return records;
    }
    // The names alone, without the revenue reports.
    Names TakeEvents(const std::string& file = Analytics) {
        Names names;
        for (const Json& line : TakeRecords(file)) names.push_back(line.At("event").AsString());
        std::erase_if(names, [](const auto& name) { return name.ends_with("ad_revenue") || name == "ad_impression"; });
        return names;
    }
    // The real seconds from each of the next lines of the log with that text to the one after it, rounded.
    std::vector<int> GapsBetween(std::string_view text, int gapCount) {
        std::vector<int> gaps;
        double last = 0;
        for (int i = 0; i <= gapCount; ++i) {
            const int before = Logged(text);
            for (int step = 0; step < 1000 && Logged(text) == before; ++step) app->RunFrame(0.1);
            if (i > 0) gaps.push_back(static_cast<int>(std::lround(Time::Now(Clock::Real) - last)));
            last = Time::Now(Clock::Real);
        }
        return gaps;
    }

    int calls = 0;
};
