#pragma once

#include <map>

#include "sdk/RemoteConfigSdk.h"
#include "sdk/local/Outage.h"

class ServicesFile;

// Serves the services file's "remote_config", each value as its text, so that `true` and "true" are one. It keeps no
// earlier answer, and a fetch fails while the device is offline.
class LocalRemoteConfig : public RemoteConfigSdk, public Entity {
public:
    explicit LocalRemoteConfig(ServicesFile& file);

    void SetDefaults(Json::Members values) override;
    void Fetch(std::chrono::seconds cacheExpiry, Callback<FetchOutcome> onDone) override;
    FetchInfo LastFetch() const override;
    void Activate() override;
    ConfigValue GetValue(const std::string& key) const override;

private:
    enum class Result { Success, Error, Throttled, Pending, Canceled };
    using Values = std::map<std::string, ConfigValue>;

    FetchOutcome FinishFetch();

    Outage outage;
    float delay;
    Result result;
    Values served, fetched, active, defaults;
    FetchInfo lastFetch;
};
