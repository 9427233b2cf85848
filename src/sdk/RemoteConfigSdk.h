#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "sdk/ConfigValue.h"

// How the task of a fetch ended. What came of it is in `FetchInfo`.
enum class FetchOutcome { Completed, Faulted, Canceled };

struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::None;
    LocalTime throttledEndTime;
    // Of the last fetch that succeeded.
    LocalTime fetchTime;
};

// The remote-configuration service.
class RemoteConfigSdk {
public:
    static constexpr const char* ServiceName = "remote-configuration";

    virtual ~RemoteConfigSdk() = default;

    // Each default is a boolean, a number or a text.
    virtual void SetDefaults(Json::Members defaults) = 0;
    // An earlier answer may be reused for as long as `cacheExpiry`.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Callback<FetchOutcome> onDone) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate() = 0;
    // The activated value, or else the default, or else one with no reading.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};
