/*
 * Declares an attribution SDK whose outcome is fixed at construction and reaches the listener
 * through a stored callback.
 */
#pragma once

#include <optional>

#include "sdk/AttributionSdk.h"
#include "sdk/local/EventFile.h"
#include "sdk/local/Outage.h"

class ServicesFile;

// Reports the services file's "conversion_data", and writes events and revenue to "attribution.jsonl".
class LocalAttribution : public AttributionSdk {
public:
    explicit LocalAttribution(ServicesFile& file);

    void Init(const std::string& devKey, const std::string& appId, const Entity& owner,
              ConversionDataListener& listener) override;
    void Start() override;
    std::string DeviceId() const override;
    void SendEvent(const std::string& name) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;
    void WriteLog(const std::string& method, const std::string& text) override;
    Json::Members ParseCallback(const std::string& data) override;

private:
    // Chooses which listener calls a report makes, if any; being offline turns a Success into an
    // Error.
    enum class Result { Success, Error, Silent };

    void Report(ConversionDataListener& listener) const;

    Outage outage;
    float delay;
    Result result;
    std::string conversionData;
    // Unset means that the launch has no app-open data to report, which differs from having an
    // empty text.
    std::optional<std::string> appOpenData;
    // Filled by Init and posted by Start.
    Callback<> report;
    EventFile events{"attribution.jsonl"};
};
