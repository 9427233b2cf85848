/*
 * Plays an ad network with house cards. A load goes to the AdSupply of its format, whose later
 * answer becomes a HouseAd, an error or a filled banner. A HouseAd opens a FullScreenCard when it
 * is shown, while a banner view owns a HouseView and opens a card when it is clicked. The calls
 * check an Outage first, and ads and views carry a copy of their format's, so a switched-off
 * format throws from them too.
 */
#include "sdk/local/ads/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "sdk/local/ads/FullScreenCard.h"
#include "sdk/local/ads/HouseView.h"

namespace {

constexpr std::int64_t FullScreenMicros = 4000, BannerMicros = 150;
constexpr const char* AdapterName = "House";

ResponseInfo HouseResponse(const std::string& adUnitId) {
    return {"a house card for " + adUnitId, ResponseInfo::Adapter{"house", AdapterName}};
}

// Shared by both kinds of ad, so that the impression is raised before the payment for it.
void RecordImpression(const NetworkAd& ad, std::int64_t micros) {
    ad.onImpressionRecorded.Raise();
    ad.onPaid.Raise({micros, "USD", AdPrecision::Estimated});
}

Vec2 PlaceOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 0};
        case AdPosition::TopLeft: return {0, 0};
        case AdPosition::TopRight: return {1, 0};
        case AdPosition::BottomLeft: return {0, 1};
        case AdPosition::BottomRight: return {1, 1};
        case AdPosition::Center: return {0.5f, 0.5f};
        default: return HouseView::BottomCenter;
    }
}

// Must be made with make_shared, because WhileHeld calls shared_from_this.
class HouseAd : public FullScreenAd, public Entity, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(Outage outage, std::string adUnitId, bool isRewarded, AdResult result)
        : outage(std::move(outage)), adUnitId(std::move(adUnitId)), isRewarded(isRewarded), result(result) {}

    std::optional<ResponseInfo> GetResponseInfo() const override {
        outage.Check();
        return HouseResponse(adUnitId);
    }
    bool CanShow() const override {
        outage.Check();
        // True also for an ad with ShowFails, whose failure comes out only in Show.
        return !isUsed;
    }

    void Show(Callback<const AdReward&> onReward) override {
        outage.Check();
        // In the order of the fields of Listeners: opened, clicked, reward, closed. The card posts
        // the reward only after a countdown, so an ad that is not rewarded never gives one.
        const FullScreenCard::Listeners listeners{
            WhileHeld([this] {
                onFullScreenOpened.Raise();
                RecordImpression(*this, FullScreenMicros);
            }),
            WhileHeld([this] { onClicked.Raise(); }),
            WhileHeld([onReward] {
                onReward({1, "Reward"});
            }),
            WhileHeld([this] { onFullScreenClosed.Raise(); }),
        };
        // The exchange must stand first in the condition, so that an ad which cannot be shown is
        // used up as well. A second Show finds isUsed already true and fails.
        const bool canOpen = !std::exchange(isUsed, true) && result == AdResult::Fill;
        if (canOpen && FullScreenCard::Open(isRewarded, listeners)) return;
        // Also reached when another card is on the screen and Open refuses. The failure is posted,
        // so it does not arrive inside the call to Show.
        Mailbox::Post(WhileHeld([this] { onFullScreenFailed.Raise(AdSupply::ShowFailedMessage); }));
    }

private:
    // The game may release an ad that is on the screen, and its player is still owed the reward and the close.
    Callback<> WhileHeld(std::function<void()> call) {
        // The captured shared pointer keeps the ad alive as long as the card or the mailbox holds
        // a copy of the callback.
        return {this, [held = shared_from_this(), call] { call(); }};
    }

    Outage outage;
    std::string adUnitId;
    bool isRewarded;
    AdResult result;
    bool isUsed = false;
};

// Holds the network's banner supply by reference, so the network must outlive its views. The count
// of failed loads is therefore shared by all banner views.
class HouseBannerView : public BannerView, public Entity {
public:
    HouseBannerView(Outage outage, AdSupply& supply, std::string adUnitId, AdSize size, AdPosition position)
        : outage(std::move(outage)),
          supply(supply),
          adUnitId(std::move(adUnitId)),
          view(size == AdSize::MediumRectangle ? HouseView::Kind::Mrec : HouseView::Kind::Banner) {
        view.SetPlace(PlaceOf(position));
        // Shown from the start, but nothing appears until the first successful Load fills the
        // view.
        view.SetShown(true);
        view.onImpression = {this, [this] { RecordImpression(*this, BannerMicros); }};
        view.onClick = {this, &HouseBannerView::VisitAdvertiser};
    }

    std::optional<ResponseInfo> GetResponseInfo() const override {
        outage.Check();
        return view.IsFilled() ? std::optional(HouseResponse(adUnitId)) : std::nullopt;
    }
    void Show() override {
        outage.Check();
        view.SetShown(true);
    }
    void Hide() override {
        outage.Check();
        view.SetShown(false);
    }
    bool IsCollapsible() const override {
        outage.Check();
        return isCollapsible;
    }

    void Load(const AdRequest& request) override {
        outage.Check();
        const auto onAnswer = [this, asksCollapsible = request.extras.contains("collapsible")](AdResult result) {
            // A banner has no separate answer for Broken: it is reported as no fill. ShowFails
            // concerns full-screen ads, and here it fills the view like Fill.
            if (!HasAd(result)) return onLoadFailed.Raise(AdSupply::NoFillMessage);
            // Taken over only on success, so a failed reload leaves both the earlier card and its
            // flag as they were. It is set before onLoaded, whose listeners may ask for it.
            isCollapsible = asksCollapsible;
            view.Fill();
            onLoaded.Raise();
        };
        supply.Request(adUnitId, {this, onAnswer});
    }

private:
    void VisitAdvertiser() {
        // If another card is already showing, Open does nothing and neither event comes, but the
        // click is still raised.
        FullScreenCard::Open(false, {.onOpened = {this, [this] { onFullScreenOpened.Raise(); }},
                                     .onClosed = {this, [this] { onFullScreenClosed.Raise(); }}});
        onClicked.Raise();
    }

    Outage outage;
    AdSupply& supply;
    std::string adUnitId;
    HouseView view;
    bool isCollapsible = false;
};

}  // namespace

// The members are built in the order of the class, where `outage` precedes the formats that take
// it. With "ad_network.throws" set, every format is out of order under the name "ad-network".
LocalAdNetwork::LocalAdNetwork(ServicesFile& file)
    : outage(file, "ad_network", "ad-network"),
      start(file, "ad_network"),
      interstitials(file, "ad_network.interstitial", outage),
      rewardedAds(file, "ad_network.rewarded", outage),
      appOpenAds(file, "ad_network.app_open", outage),
      banners(file, "ad_network.banner", outage) {}

LocalAdNetwork::Format::Format(ServicesFile& file, const std::string& key, const Outage& network)
    : outage(file, key, network), supply(file, key) {}

void LocalAdNetwork::Initialize(Callback<const std::optional<AdapterStates>&> onComplete) {
    outage.Check();
    const auto onAnswer = [this, onComplete](bool isUp) {
        // A failed start leaves isInitialized as it was, and a later call tries again. With
        // failed_starts at 1, the second call succeeds.
        if (!isUp) return onComplete(std::nullopt);
        isInitialized = true;
        onComplete(AdapterStates{{AdapterName, "Ready"}});
    };
    start.Attempt({this, onAnswer});
}

void LocalAdNetwork::OpenAdInspector(Callback<const AdError&> onComplete) {
    outage.Check();
    const auto open = [this, onComplete] {
        // Tested when the message runs, not at the call, so a start that finishes in between still
        // counts.
        if (!isInitialized) return onComplete("The ad network has not started.");
        Log::Info("Ad inspector: the adapter {} is ready", AdapterName);
        onComplete(std::nullopt);
    };
    Mailbox::Post({this, open});
}

void LocalAdNetwork::Load(FullScreenFormat format, const std::string& adUnitId, const AdRequest&,
                          LoadCallback onComplete) {
    Format& offer = FormatOf(format);
    offer.outage.Check();
    // `offer` is a member of this network, which is also the owner of the callback, so the
    // reference is tied to the network's life.
    const auto onAnswer = [&offer, format, adUnitId, onComplete](AdResult result) {
        if (result == AdResult::NoFill) return onComplete(nullptr, AdSupply::NoFillMessage);
        // Neither an ad nor an error, which the caller has to cope with. Fill and ShowFails both
        // go on to give an ad, which keeps the result for Show.
        if (result == AdResult::Broken) return onComplete(nullptr, std::nullopt);
        onComplete(std::make_shared<HouseAd>(offer.outage, adUnitId, format == FullScreenFormat::Rewarded, result),
                   std::nullopt);
    };
    offer.supply.Request(adUnitId, {this, onAnswer});
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                             AdPosition position) {
    banners.outage.Check();
    return std::make_unique<HouseBannerView>(banners.outage, banners.supply, adUnitId, size, position);
}

LocalAdNetwork::Format& LocalAdNetwork::FormatOf(FullScreenFormat format) {
    if (format == FullScreenFormat::Interstitial) return interstitials;
    // Any format other than the two named here is served as an app-open ad.
    return format == FullScreenFormat::Rewarded ? rewardedAds : appOpenAds;
}
