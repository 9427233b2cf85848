#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

// The component that hears where an install came from.
class ConversionDataListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionDataListener() = default;
};

enum class MediationNetwork { ApplovinMax, GoogleAdMob };

// What one impression earned.
struct AdRevenueRecord {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;
    std::string currency;
    double revenue = 0;
    std::vector<std::pair<std::string, std::string>> additionalParameters;
};

// The install-attribution service.
class AttributionSdk {
public:
    static constexpr const char* ServiceName = "attribution";

    virtual ~AttributionSdk() = default;

    // The listener is called for as long as `owner` lives.
    virtual void Init(const std::string& devKey, const std::string& appId, const Entity& owner,
                      ConversionDataListener& listener) = 0;
    virtual void Start() = 0;
    // What the service calls this install.
    virtual std::string DeviceId() const = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
    // A line in the SDK's own log.
    virtual void WriteLog(const std::string& method, const std::string& text) = 0;
    // The keys and values of conversion data. Throws when it is malformed.
    virtual Json::Members ParseCallback(const std::string& data) = 0;
};
