/*
 * Offers named methods for the game's events, on top of general LogEvent overloads that take any
 * event name with up to two text parameters. Callers of the named methods pass plain values, and
 * the methods add the event and parameter names, so these stay the same wherever an event is
 * logged. User properties go a separate way, through SetUserproperties. The instance also listens
 * for the Firebase ready event between OnEnable and OnDisable.
 */
#pragma once

#include <string>

#include "services/Service.h"

// Declared only, which is enough for the references below; code that reads a skin's fields needs
// its full definition.
struct SkinContent;

namespace AnalyticsEvent {

inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_COMPLETE = "level_complete";
inline constexpr const char* LEVEL_FAIL = "level_fail";
inline constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
inline constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";

}  // namespace AnalyticsEvent

// The game's road to the analytics service; docs/services.md lists the events. A failure of the SDK is only logged.
class AnalyticsManager : public Service<AnalyticsManager> {
public:
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal);
    void LogEvent(const std::string& eventName, const std::string& paramName1, const std::string& paramVal1,
                  const std::string& paramName2, const std::string& paramVal2);

    void LogEvent_ButtonClick(const std::string& nameBtn);
    void LogEvent_SelectMode(const std::string& modeType);
    // Also keeps the highest level reached, for the user property "level".
    void LogEvent_LevelStart(int index, const std::string& modelName);
    void LogEvent_LevelWin(int index, const std::string& modelName);
    void LogEvent_SkipLevel(int index, const std::string& modelName);
    void LogEvent_ReplayLevel(int index, const std::string& modelName);
    void LogEvent_UnlockLevelByHand(int index, const std::string& modelName);
    void LogEvent_SelectLevel(int index, const std::string& modelName);
    // The skin's numeric id is sent as text under "PencilName".
    void LogEvent_SelectPencil(const SkinContent& skin);
    void LogEvent_UnlockPencil(const SkinContent& skin);

    void LogLevelStartNoParamEvent();
    void LogLevelCompleteEvent(const std::string& level);
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailEvent(const std::string& level);
    // The fail count is text and goes out as the parameter "failcount".
    void LogLevelFailEvent(const std::string& level, const std::string& failCount);
    void LogLevelFailNoParamEvent();
    void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                     const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                      const std::string& item_name);
    // The text becomes part of the event name, not a parameter: "3" gives the event
    // "check_point3".
    void LogEventCheckPoint(const std::string& checkPoint);

    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error = "");
    // Logs and sends at once, without waiting for the Firebase ready event.
    void SetUserproperties(const std::string& nameP, const std::string& valP);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FirebaseManager_OnInitDone();
};
