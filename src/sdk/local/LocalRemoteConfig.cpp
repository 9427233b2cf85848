#include "sdk/local/LocalRemoteConfig.h"

#include "engine/core/Device.h"
#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"

namespace {

constexpr std::chrono::hours ThrottleTime{1};

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(ServicesFile& file)
    : delay(file.GetSeconds("fetch.delay")), result(file.Get("fetch.result", Result::Success)) {
    file.Read("remote_config", [this](const Json& values) {
        // The service knows JSON only as text.
        for (const auto& [key, value] : values.AsObject()) {
            served.Set(key, value.IsObject() || value.IsArray() ? value.Dump() : value);
        }
    });
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, Callback<FetchOutcome> onDone) {
    Mailbox::Post({this, [this, onDone] { onDone(FinishFetch()); }}, delay);
}

Json LocalRemoteConfig::GetValue(const std::string& key) const {
    const Json* value = active.Find(key);
    if (!value) value = defaults.Find(key);
    return value ? *value : Json();
}

FetchOutcome LocalRemoteConfig::FinishFetch() {
    using enum FetchInfo::Status;
    using Reason = FetchInfo::FailureReason;
    const bool isOffline = Device::Current().reachability == Reachability::NotReachable;
    switch (isOffline ? Result::Error : result) {
        case Result::Success:
            fetched = served;
            lastFetch = {.status = Success, .fetchTime = Calendar::Now()};
            return FetchOutcome::Completed;
        case Result::Pending: lastFetch = {Pending}; return FetchOutcome::Completed;
        case Result::Canceled: lastFetch = {Failure}; return FetchOutcome::Canceled;
        case Result::Throttled: lastFetch = {Failure, Reason::Throttled, Calendar::Now() + ThrottleTime}; break;
        case Result::Error: lastFetch = {Failure, Reason::Error}; break;
    }
    return FetchOutcome::Faulted;
}
