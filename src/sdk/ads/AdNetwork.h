#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

// The message of a failure, or none.
using AdError = std::optional<std::string>;

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

// What one impression earned.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
};

// Where a loaded ad came from.
struct ResponseInfo {
    struct Adapter {
        std::string adSourceId, adSourceName;
    };

    std::string text;
    std::optional<Adapter> loadedAdapter;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

// What full-screen ads and banner views share. Destroying one releases it; an ad on the screen still runs its course.
class NetworkAd {
public:
    virtual ~NetworkAd() = default;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    CallbackList<const AdValue&> onPaid;
    CallbackList<> onImpressionRecorded, onClicked, onFullScreenOpened, onFullScreenClosed;
};

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

struct AdReward {
    double amount = 0;
    std::string type;
};

// A loaded ad, which can be shown once.
class FullScreenAd : public NetworkAd {
public:
    virtual bool CanShow() const = 0;
    // Only a rewarded ad calls `onReward`.
    virtual void Show(Callback<const AdReward&> onReward) = 0;

    CallbackList<const std::string&> onFullScreenFailed;
};

enum class AdSize { AnchoredAdaptiveFullWidth, MediumRectangle };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A place on the screen that shows the ad last loaded into it, unless it is hidden.
class BannerView : public NetworkAd {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsCollapsible() const = 0;

    CallbackList<> onLoaded;
    CallbackList<const std::string&> onLoadFailed;
};

// The SDK of the ad network that the game talks to directly. It answers on a later frame.
class AdNetwork {
public:
    static constexpr const char* ServiceName = "ad-network";

    // The state of each adapter, by its name.
    using AdapterStates = std::map<std::string, std::string>;
    // With the ad or an error; a faulty SDK may give neither.
    using LoadCallback = Callback<std::shared_ptr<FullScreenAd>, const AdError&>;

    virtual ~AdNetwork() = default;

    virtual void SetIosAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseEventsOnMainThread(bool raise) = 0;
    virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
    // Answers with none when the start failed.
    virtual void Initialize(Callback<const std::optional<AdapterStates>&> onComplete) = 0;
    virtual void OpenAdInspector(Callback<const AdError&> onComplete) = 0;

    virtual void Load(FullScreenFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onComplete) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
};
