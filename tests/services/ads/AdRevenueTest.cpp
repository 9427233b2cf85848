/*
 * Checks the revenue records that ads leave in the analytics and attribution files. A test starts
 * the services, shows ads or reports a value directly, then reads the files back through
 * TakeRecords. Most comparisons are of whole JSON lines, which makes key order and number format
 * part of what is checked.
 */
#include "services/ads/AdsTest.h"
#include "services/ads/admob/AdmobManager.h"

class AdRevenueTest : public AdsTest {
protected:
    // The last lines of an event file.
    Names TakeLast(std::size_t count, const std::string& file) {
        Names texts;
        for (const Json& line : TakeRecords(file)) texts.push_back(line.Dump());
        // Capping the count keeps the first iterator inside the vector: with one line and a count
        // of 2, one text comes back. The lines before the last ones have been taken from the file
        // too and are lost.
        return {texts.end() - static_cast<std::ptrdiff_t>(std::min(count, texts.size())), texts.end()};
    }
};

TEST_F(AdRevenueTest, AMediatedImpressionGoesToBothServices) {
    Launch(InterstitialsOn);
    ASSERT_TRUE(TryInterstitial());
    const std::string source = R"("ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"vunkel-interstitial",)"
                               R"("ad_format":"INTER","placement":"",)";
    EXPECT_EQ(TakeLast(2, Analytics),
              (Names{R"({"event":"ad_revenue","params":{"ad_type":"Max_Inter","value":0.008}})",
                     R"({"event":"ad_impression","params":{)" + source + R"("value":0.008,"currency":"USD"}})"}));
    EXPECT_EQ(TakeLast(1, Attribution),
              Names{R"({"event":"af_ad_revenue","params":{)" + source +
                    R"("value":"0.008","currency":"USD"},"monetization_network":"House",)"
                    R"("mediation_network":"ApplovinMax","currency":"USD","revenue":0.008})"});
}

TEST_F(AdRevenueTest, ANetworkValueIsDividedInSinglePrecision) {
    Launch();
    const ResponseInfo response{"", ResponseInfo::Adapter{"7", "Seven"}};
    // 1500 millionths are 0.0015, which a float holds as about 0.001500000013. Widened to double
    // for printing, it gives the long digits expected below; a division in double would print
    // 0.0015.
    AdmobManager::LogAdRevenueAdmob({1500, "EUR", AdPrecision::Precise}, response, AdTypeEnum::Admob_Reward);
    EXPECT_EQ(TakeLast(2, Analytics),
              (Names{R"({"event":"ad_revenue","params":{"ad_type":"Admob_Reward","value":0.001500000013038516}})",
                     R"({"event":"ad_impression","params":{"ad_platform":"Admob","ad_source_id":"7",)"
                     R"("ad_source":"Seven","value":0.001500000013038516,"precision":"Precise","currency":"EUR"}})"}));
    EXPECT_EQ(TakeLast(1, Attribution),
              Names{R"({"event":"af_ad_revenue","params":{"ad_platform":"Admob","ad_source_id":"7",)"
                    R"("ad_source_name":"Seven","value":"0.001500000013038516","precision":"Precise",)"
                    R"("currency":"EUR"},"monetization_network":"Admob","mediation_network":"GoogleAdMob",)"
                    R"("currency":"EUR","revenue":0.001500000013038516})"});
}

TEST_F(AdRevenueTest, EachFormatReportsItsOwnKindOnce) {
    // Launch would discard the lines of the first second, and the banner's report with them.
    Begin(R"("banner_ad_on_off": true, "mrec_ad_on_off": true, "open_ad_on_off": true)");
    RunSeconds(1);
    Ads().ShowMRecAboveBanner();
    Ads().ShowMRecAboveBanner();
    Ads().ShowAOA(false);
    CloseAd();
    Ads().ShowRewarded(nullptr, "Test");
    CloseAd();
    Ads().ShowAppOpen();
    RunFrames();
    Ads().ShowAppOpen();

    Names kinds;
    for (const Json& line : TakeRecords(Analytics)) {
        const Json* params = line.Find("params");
        // An ad_impression record has no ad_type, so the pair of records written for one
        // impression adds one entry.
        if (const Json* kind = params ? params->Find("ad_type") : nullptr) kinds.push_back(kind->AsString());
    }
    EXPECT_EQ(kinds, (Names{"Max_Banner", "Max_Mrec", "Admob_AOA", "Max_Reward", "Max_AOA"}));
}
