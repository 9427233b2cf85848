/*
 * Plays the analytics service from settings read at construction: the dependency check answers
 * through the mailbox after a delay, while events and properties go to the file during the call.
 */
#include "sdk/local/LocalAnalytics.h"

#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"

LocalAnalytics::LocalAnalytics(ServicesFile& file)
    : delay(file.GetSeconds("analytics.delay")),
      dependencies(file.Get("analytics.dependencies", DependencyStatus::Available)),
      outage(file, "analytics", "analytics") {}

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> onDone) {
    Mailbox::Post({this, [this, onDone] { onDone(dependencies); }}, delay);
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    // Comes first, so that a call that throws here leaves no line behind.
    outage.Check();
    events.WriteEvent(name, parameters);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    outage.Check();
    events.Write({{"property", name}, {"value", value}});
}
