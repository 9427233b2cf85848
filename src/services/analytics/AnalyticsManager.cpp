/*
 * Sends the game's events and user properties to the analytics SDK and keeps the few saved values
 * those properties need. The event methods choose an event name and parameter names and end in
 * Send, which calls the SDK through Sdk::Try. Creation saves the time of the first launch; the
 * Firebase ready event then counts the day and sends the user properties. Starting a level is the
 * one event that also writes to the save file.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "framework/catalogues/SkinAsset.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/Sdk.h"
#include "services/analytics/FirebaseInitialize.h"

namespace {

using std::chrono::days;
using std::chrono::floor;

constexpr const char* evtName_BtnClick = "Button_Click";
constexpr const char* paramName_BtnClick = "Button_Name";

// These keys name values in players' saves, so a changed key would lose the stored times, count or
// level.
constexpr const char* FirstTimePlayKey = "firstTimePlay";
constexpr const char* LastTimePlayKey = "lastTimePlay";
constexpr const char* DaysPlayedKey = "days_played";
constexpr const char* HighLevelKey = "high_level";

// Takes a list of parameters of any length, where the public LogEvent overloads stop at two.
void Send(const std::string& name, const AnalyticsSdk::Parameters& parameters) {
    Sdk::Try<AnalyticsSdk>("LogEvent", [&](AnalyticsSdk& sdk) { sdk.LogEvent(name, parameters); });
}

void SendLevel(const std::string& name, int index, const std::string& modelName) {
    Send(name, {{"Level", std::to_string(index)}, {"ModelName", modelName}});
}

// A time that cannot be parsed counts as now, so the callers see today: no day is added, and no
// days have passed since the first launch.
LocalTime SavedTimeOrNow(const char* key) {
    return Calendar::Parse(SaveFile().GetString(key)).value_or(Calendar::Now());
}

void SaveNow(const char* key) { SaveFile().SetString(key, Calendar::Format(Calendar::Now())); }

bool IsToday(LocalTime time) { return floor<days>(time) == Calendar::Today(); }

// Counts today in, unless the last launch did so.
int CountDaysPlayed() {
    // Read before SaveNow overwrites it; in the other order the last launch would look like today
    // and the count would stay put.
    const LocalTime last = SavedTimeOrNow(LastTimePlayKey);
    SaveNow(LastTimePlayKey);
    // Adds one for a new date, however long the gap: with nothing stored the count is 1, and a
    // launch three days later stores 1 + 1 = 2. A second launch on that day finds today's date and
    // returns 2 again.
    if (!IsToday(last)) SaveFile().SetInt(DaysPlayedKey, SaveFile().GetInt(DaysPlayedKey, 1) + 1);
    return SaveFile().GetInt(DaysPlayedKey, 1);
}

int DaysSinceFirstLaunch() {
    const LocalTime first = SavedTimeOrNow(FirstTimePlayKey);
    // Counts full spans of 24 hours, not dates: a first launch on Monday at 20:00 gives 0 on
    // Tuesday at 10:00 (14 hours) and 1 on Wednesday at 10:00 (38 hours). The test for today also
    // gives 0 when the clock was set back within the day, where the floor would give -1.
    return IsToday(first) ? 0 : static_cast<int>(floor<days>(Calendar::Now() - first).count());
}

}  // namespace

void AnalyticsManager::OnCreate() {
    BecomeInstance();
    // Written once and then left alone, as DaysSinceFirstLaunch measures from it; overwriting it
    // at each launch would keep that result at 0.
    if (!SaveFile().HasKey(FirstTimePlayKey)) SaveNow(FirstTimePlayKey);
}

void AnalyticsManager::OnEnable() {
    FirebaseInitialize::OnInitDone().Add(this, &AnalyticsManager::FirebaseManager_OnInitDone);
}

void AnalyticsManager::OnDisable() {
    FirebaseInitialize::OnInitDone().Remove(this, &AnalyticsManager::FirebaseManager_OnInitDone);
}

// Runs only once the SDK is ready, so a launch in which Firebase is unavailable does not count as
// a day played.
void AnalyticsManager::FirebaseManager_OnInitDone() {
    const int daysPlayed = CountDaysPlayed();
    // The save holds the highest level index started, and the property is one more: a saved 4 is
    // sent as "5".
    SetUserproperties("level", std::to_string(SaveFile().GetInt(HighLevelKey) + 1));
    SetUserproperties("retent_type", std::to_string(DaysSinceFirstLaunch()));
    SetUserproperties("days_played", std::to_string(daysPlayed));
}

void AnalyticsManager::LogEvent(const std::string& eventName) { Send(eventName, {}); }

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramVal) {
    Send(eventName, {{paramName, paramVal}});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName1,
                                const std::string& paramVal1, const std::string& paramName2,
                                const std::string& paramVal2) {
    Send(eventName, {{paramName1, paramVal1}, {paramName2, paramVal2}});
}

void AnalyticsManager::LogEvent_ButtonClick(const std::string& nameBtn) {
    LogEvent(evtName_BtnClick, paramName_BtnClick, nameBtn);
}

void AnalyticsManager::LogEvent_SelectMode(const std::string& modeType) {
    LogEvent("Mode_Select", "ModeName", modeType);
}

void AnalyticsManager::LogEvent_LevelStart(int index, const std::string& modelName) {
    // Only a higher index is stored, so starting level 2 after level 7 leaves 7.
    if (index > SaveFile().GetInt(HighLevelKey)) SaveFile().SetInt(HighLevelKey, index);
    SendLevel("Level_Start", index, modelName);
}

void AnalyticsManager::LogEvent_LevelWin(int index, const std::string& modelName) {
    SendLevel("Level_Completed", index, modelName);
}

void AnalyticsManager::LogEvent_SkipLevel(int index, const std::string& modelName) {
    SendLevel("Level_Skip", index, modelName);
}

void AnalyticsManager::LogEvent_ReplayLevel(int index, const std::string& modelName) {
    SendLevel("Level_Replay", index, modelName);
}

void AnalyticsManager::LogEvent_UnlockLevelByHand(int index, const std::string& modelName) {
    SendLevel("Level_Unlocked", index, modelName);
}

void AnalyticsManager::LogEvent_SelectLevel(int index, const std::string& modelName) {
    SendLevel("Level_Select", index, modelName);
}

void AnalyticsManager::LogEvent_SelectPencil(const SkinContent& skin) {
    LogEvent("Select_Pencil", "PencilName", std::to_string(skin.id));
}

void AnalyticsManager::LogEvent_UnlockPencil(const SkinContent& skin) {
    LogEvent("Unlock_Pencil", "PencilName", std::to_string(skin.id));
}

// Sends "level_start", a different event from the "Level_Start" of LogEvent_LevelStart, and leaves
// the saved highest level untouched.
void AnalyticsManager::LogLevelStartNoParamEvent() { LogEvent(AnalyticsEvent::LEVEL_START); }

void AnalyticsManager::LogLevelCompleteEvent(const std::string& level) {
    LogEvent(AnalyticsEvent::LEVEL_COMPLETE, "level", level);
}

void AnalyticsManager::LogLevelCompleteNoParamEvent() { LogEvent(AnalyticsEvent::LEVEL_COMPLETE); }

void AnalyticsManager::LogLevelFailEvent(const std::string& level) {
    LogEvent(AnalyticsEvent::LEVEL_FAIL, "level", level);
}

void AnalyticsManager::LogLevelFailEvent(const std::string& level, const std::string& failCount) {
    LogEvent(AnalyticsEvent::LEVEL_FAIL, "level", level, "failcount", failCount);
}

void AnalyticsManager::LogLevelFailNoParamEvent() { LogEvent(AnalyticsEvent::LEVEL_FAIL); }

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                   const std::string& source) {
    Send(AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
         {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"source", source}});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                                    const std::string& item_name) {
    Send(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY,
         {{"virtualCurrencyName", virtualCurrencyName}, {"value", value}, {"item_name", item_name}});
}

void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) { LogEvent("check_point" + checkPoint); }

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    if (!placement.empty()) return LogEvent(eventName, "placement", placement, "error", error);
    if (error.empty()) return LogEvent(eventName, "placement", placement);
    LogEvent(eventName);
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    Log::Info("SetUserproperties:{}-{}", nameP, valP);
    Sdk::Try<AnalyticsSdk>("SetUserProperty", [&](AnalyticsSdk& sdk) { sdk.SetUserProperty(nameP, valP); });
}
