/*
 * Gives the network's ads their common listeners and shields callers from calls that throw. The
 * full-screen `Watch` builds on the general one and adds the failure to open. Paid events go from
 * here to `AdmobManager::LogAdRevenueAdmob` together with the ad's response.
 */
#include "services/ads/admob/AdmobEvents.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/admob/AdmobManager.h"

namespace AdmobEvents {

void Watch(const Entity& owner, NetworkAd& ad, const std::string& subject, AdTypeEnum type) {
    // The ad is captured by reference, which holds because the listener belongs to that ad's own
    // event. The subject is copied, since the caller's string may be gone by then.
    ad.onPaid.Add(&owner, [&ad, subject, type](const AdValue& value) {
        Log::Info("{} paid {} {}.", subject, value.micros, value.currencyCode);
        AdmobManager::LogAdRevenueAdmob(value, ResponseOf(ad), type);
    });
    const auto logAs = [&](CallbackList<>& event, std::string_view news) {
        // `news` is a view, so it must point to text that outlives the listener, as the literals
        // below do.
        event.Add(&owner, [subject, news] { Log::Info("{} {}", subject, news); });
    };
    logAs(ad.onImpressionRecorded, "recorded an impression.");
    logAs(ad.onClicked, "was clicked.");
    logAs(ad.onFullScreenOpened, "full screen content opened.");
    logAs(ad.onFullScreenClosed, "full screen content closed.");
}

void Watch(const Entity& owner, FullScreenAd& ad, const std::string& subject, AdTypeEnum type) {
    // The cast selects the `NetworkAd` overload; without it this function would call itself
    // without end.
    Watch(owner, static_cast<NetworkAd&>(ad), subject, type);
    ad.onFullScreenFailed.Add(&owner, [subject](const std::string& error) {
        Log::Error("{} failed to open full screen content with error : {}", subject, error);
    });
}

// With no response the text is that of a default `ResponseInfo`.
std::string ResponseText(const NetworkAd& ad) { return ResponseOf(ad).value_or(ResponseInfo()).text; }

std::optional<ResponseInfo> ResponseOf(const NetworkAd& ad) {
    return Sdk::Ask<AdNetwork>("GetResponseInfo", std::optional<ResponseInfo>(), [&] { return ad.GetResponseInfo(); });
}

bool CanShow(const FullScreenAd* ad) {
    return ad && Sdk::Ask<AdNetwork>("CanShow", false, [ad] { return ad->CanShow(); });
}

void Show(FullScreenAd& ad, Callback<const AdReward&> onReward) {
    const std::optional<std::string> fault = Sdk::Fault<AdNetwork>("Show", [&] { ad.Show(std::move(onReward)); });
    // Listeners to `onFullScreenFailed` thus need no second path for a show that threw.
    if (fault) ad.onFullScreenFailed.Raise(*fault);
}

}  // namespace AdmobEvents
