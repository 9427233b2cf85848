#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Decides once for each install whether the user came on their own or through a paid campaign.
class AttributionManager : public Component {
public:
    // The media source and whether it is organic; raised in every launch that has conversion data and a decision.
    static CallbackList<const std::string&, bool>& OnAttributionDataProcessed();

    // These three are saved. A user is organic until decided otherwise.
    static bool IsCheckedUserOrganic();
    static void SetIsCheckedUserOrganic(bool value);
    static bool IsUserOrganic();
    static void SetIsUserOrganic(bool value);
    static std::string MediaSource();
    static void SetMediaSource(const std::string& value);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleRemoteConfigFetchDone();
    void ParseNonOrganicSources(const std::string& json);
    void ProcessConversionData(const std::string& conversionData);
    Routine Decide(std::string conversionData);

    bool _isDebug = false;
    std::vector<std::string> rawNonOrganicSources;
    bool isRemoteConfigReady = false;
};
