#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

// The analytics service. Any call may throw.
class AnalyticsSdk {
public:
    static constexpr const char* ServiceName = "analytics";

    // In order; each value is a string or a double.
    using Parameters = Json::Members;

    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(Callback<DependencyStatus> onDone) = 0;
    // Makes the SDK's default app, once its dependencies are there.
    virtual void CreateDefaultApp() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};
