/*
 * Declares an analytics SDK that answers from the services file and keeps what it is sent on disk.
 */
#pragma once

#include "sdk/AnalyticsSdk.h"
#include "sdk/local/EventFile.h"
#include "sdk/local/Outage.h"

class ServicesFile;

// Writes events and user properties to "analytics.jsonl".
class LocalAnalytics : public AnalyticsSdk, public Entity {
public:
    explicit LocalAnalytics(ServicesFile& file);

    void CheckAndFixDependencies(Callback<DependencyStatus> onDone) override;
    // There is nothing to create, as the object is ready once constructed.
    void CreateDefaultApp() override {}
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    float delay;
    // Settled at construction, so every check gives the same answer.
    DependencyStatus dependencies;
    Outage outage;
    EventFile events{"analytics.jsonl"};
};
