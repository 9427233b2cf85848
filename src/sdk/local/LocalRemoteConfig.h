#pragma once

#include "sdk/RemoteConfigSdk.h"

class ServicesFile;

// Serves the services file's "remote_config". It keeps no earlier answer, and a fetch fails while the device is
// offline.
class LocalRemoteConfig : public RemoteConfigSdk, public Entity {
public:
    explicit LocalRemoteConfig(ServicesFile& file);

    void SetDefaults(Json::Members values) override { defaults = std::move(values); }
    void Fetch(std::chrono::seconds cacheExpiry, Callback<FetchOutcome> onDone) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate() override { active = fetched; }
    Json GetValue(const std::string& key) const override;

private:
    enum class Result { Success, Error, Throttled, Pending, Canceled };

    FetchOutcome FinishFetch();

    float delay;
    Result result;
    Json served = Json::Members(), fetched = Json::Members(), active = Json::Members(), defaults = Json::Members();
    FetchInfo lastFetch;
};
