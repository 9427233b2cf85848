/*
 * Moves values through stages: those served come from the services file, a successful fetch copies
 * them to the fetched ones, and Activate copies those to the active ones. GetValue looks only at
 * the active values and then at the defaults, so a fetch changes nothing for readers until
 * Activate.
 */
#include "sdk/local/LocalRemoteConfig.h"

#include "engine/core/Device.h"
#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"

namespace {

constexpr std::chrono::hours ThrottleTime{1};

// A value of the file as the service holds it: a text as it stands, and anything else as its JSON. A null is served
// as nothing that can be read.
ConfigValue AsServed(const Json& value) {
    // Without this, a null would be served as the text "null".
    if (value.IsNull()) return {};
    return ConfigValue(value.IsString() ? value.AsString() : value.Dump());
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(ServicesFile& file)
    : outage(file, "fetch", "remote-configuration"),
      delay(file.GetSeconds("fetch.delay")),
      result(file.Get("fetch.result", Result::Success)) {
    file.Read("remote_config", [this](const Json& values) {
        for (const auto& [key, value] : values.AsObject()) served.insert_or_assign(key, AsServed(value));
    });
}

void LocalRemoteConfig::SetDefaults(Json::Members values) {
    outage.Check();
    // The new defaults replace the old as a whole, so a key that they lack is gone.
    defaults.clear();
    for (const auto& [key, value] : values) defaults.insert_or_assign(key, AsServed(value));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, Callback<FetchOutcome> onDone) {
    outage.Check();
    // FinishFetch runs before the callback does, so LastFetch already tells the new state inside
    // it.
    Mailbox::Post({this, [this, onDone] { onDone(FinishFetch()); }}, delay);
}

FetchInfo LocalRemoteConfig::LastFetch() const {
    outage.Check();
    return lastFetch;
}

void LocalRemoteConfig::Activate() {
    outage.Check();
    // Before the first successful fetch this copies an empty map, and the defaults go on
    // answering.
    active = fetched;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    outage.Check();
    // The order matters: an active value hides the default of the same key, even when it is the
    // unreadable value that a null gives.
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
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
        // The task itself completes here, and only the status tells that the answer is still open.
        case Result::Pending: lastFetch = {Pending}; return FetchOutcome::Completed;
        case Result::Canceled: lastFetch = {Failure}; return FetchOutcome::Canceled;
        // Throttled at 10:00, a fetch reports an end time of 11:00.
        case Result::Throttled: lastFetch = {Failure, Reason::Throttled, Calendar::Now() + ThrottleTime}; break;
        case Result::Error: lastFetch = {Failure, Reason::Error}; break;
    }
    return FetchOutcome::Faulted;
}
