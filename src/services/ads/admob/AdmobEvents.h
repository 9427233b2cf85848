#pragma once

#include <string>

#include "sdk/ads/AdNetwork.h"
#include "services/ads/AdTypeEnum.h"

// What is done alike for the events of every ad of the network. `subject` begins the lines of the log.
namespace AdmobEvents {

// Logs what happens to the ad and reports its revenue, ahead of the listeners that are added afterwards.
void Watch(const Entity& owner, NetworkAd& ad, const std::string& subject, AdTypeEnum type);
void Watch(const Entity& owner, FullScreenAd& ad, const std::string& subject, AdTypeEnum type);

std::string ResponseText(const NetworkAd& ad);

// The error that a load whose call threw is given, as if the network had answered so.
inline constexpr const char* FailedCall = "The ad network could not be called.";

// Each calls the network through `Sdk::Try`: a call that throws answers none or false.
std::optional<ResponseInfo> ResponseOf(const NetworkAd& ad);
bool CanShow(const FullScreenAd* ad);
// A show that throws is one that failed: the ad's `onFullScreenFailed` is raised with what it threw.
void Show(FullScreenAd& ad, Callback<const AdReward&> onReward);

}  // namespace AdmobEvents
