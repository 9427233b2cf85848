/*
 * Plays ad mediation with house cards. A full-screen format keeps one answer per ad unit: a load
 * asks the supply, a usable answer is stored, and a show takes it out and reports through the
 * event lists. A banner format keeps one view per ad unit, made on first mention, so size, place
 * and visibility can be set before its ad arrives. Both kinds report revenue through the same
 * helper, and their public calls check an outage that is chained to the one of the whole
 * mediation.
 */
#include "sdk/local/ads/LocalMediation.h"

#include "engine/core/Mailbox.h"
#include "sdk/local/ads/FullScreenCard.h"

namespace {

constexpr float NarrowestBanner = 320;

void Pay(const MediatedFormat& format, const MediatedOffer& offer, const std::string& adUnitId) {
    format.onRevenuePaid.Raise(adUnitId, {"House", adUnitId, offer.adFormat, "", offer.revenue});
}

// Reads the position as a cell of a 3 by 3 grid, row by row, and gives its place as a fraction
// from 0 to 1. Value 5 is column 2 of row 1, hence (1, 0.5). This rests on the order in which
// AdViewPosition declares its values.
Vec2 PlaceOf(AdViewPosition position) {
    const int index = static_cast<int>(position);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace

LocalMediatedFullScreen::LocalMediatedFullScreen(ServicesFile& file, const Outage& mediation, MediatedOffer offer,
                                                 bool isRewarded)
    : outage(file, offer.key, mediation), offer(offer), supply(file, offer.key), isRewarded(isRewarded) {}

void LocalMediatedFullScreen::Load(const std::string& adUnitId) {
    outage.Check();
    // The insert fails while a request for this ad unit is open, so a repeated load is dropped
    // without an event of its own.
    if (!loading.insert(adUnitId).second) return;
    const auto onAnswer = [this, adUnitId](AdResult result) {
        // Cleared before the events, so that a listener can call Load again from inside them.
        loading.erase(adUnitId);
        if (!HasAd(result)) return onLoadFailed.Raise();
        loaded[adUnitId] = result;
        onLoaded.Raise();
    };
    supply.Request(adUnitId, {this, onAnswer});
}

bool LocalMediatedFullScreen::IsReady(const std::string& adUnitId) const {
    outage.Check();
    return loaded.contains(adUnitId);
}

void LocalMediatedFullScreen::Show(const std::string& adUnitId) {
    outage.Check();
    const auto raising = [this](const CallbackList<>& event) { return Callback<>(this, [&event] { event.Raise(); }); };
    const auto onOpened = [this, adUnitId] {
        onDisplayed.Raise();
        Pay(*this, offer, adUnitId);
    };
    const FullScreenCard::Listeners listeners{
        {this, onOpened}, raising(onClicked), raising(onReceivedReward), raising(onHidden)};
    // Taking the entry out makes an ad good for one show, whether or not the card opens. The
    // handle is empty if nothing was loaded.
    const auto ad = loaded.extract(adUnitId);
    const bool isShown = ad && ad.mapped() == AdResult::Fill && FullScreenCard::Open(isRewarded, listeners);
    if (!isShown) Mailbox::Post(raising(onDisplayFailed));
}

LocalMediatedView::LocalMediatedView(ServicesFile& file, const Outage& mediation, MediatedOffer offer,
                                     HouseView::Kind kind)
    : outage(file, offer.key, mediation), offer(offer), supply(file, offer.key), kind(kind) {}

HouseView& LocalMediatedView::View(const std::string& adUnitId) {
    // The callbacks are set only when the view is new. Map nodes never move, so the returned
    // reference holds while other views are added.
    const auto [entry, isNew] = views.try_emplace(adUnitId, kind);
    HouseView& view = entry->second;
    if (isNew) {
        view.onImpression = {this, [this, adUnitId] { Pay(*this, offer, adUnitId); }};
        view.onClick = {this, [this] { onClicked.Raise(); }};
    }
    return view;
}

void LocalMediatedView::Create(const std::string& adUnitId, AdViewPosition position) {
    outage.Check();
    // A place set earlier, by UpdatePosition or by a first Create, wins over the position given
    // here.
    if (!placed.contains(adUnitId)) UpdatePosition(adUnitId, position);
    if (View(adUnitId).IsFilled() || !loading.insert(adUnitId).second) return;
    const auto onAnswer = [this, adUnitId](AdResult result) {
        loading.erase(adUnitId);
        if (!HasAd(result)) return onLoadFailed.Raise();
        View(adUnitId).Fill();
        onLoaded.Raise();
    };
    supply.Request(adUnitId, {this, onAnswer});
}

void LocalMediatedView::SetWidth(const std::string& adUnitId, float width) {
    outage.Check();
    HouseView& view = View(adUnitId);
    // Pixels become dp, but no fewer than 320. At 3 pixels per dp, 1080 gives 360, while 720 gives
    // 240 and is raised to 320.
    view.SetSize({std::max(width / HouseView::PixelsPerDp(), NarrowestBanner), view.Size().y});
}

void LocalMediatedView::UpdatePosition(const std::string& adUnitId, AdViewPosition position) {
    outage.Check();
    placed.insert(adUnitId);
    View(adUnitId).SetPlace(PlaceOf(position));
}

void LocalMediatedView::UpdatePosition(const std::string& adUnitId, Vec2 offset) {
    outage.Check();
    placed.insert(adUnitId);
    HouseView& view = View(adUnitId);
    // The offset becomes a fraction of the room the view leaves free: 50 on a screen of 400 with a
    // view of 300 gives 0.5. The floor of 1 prevents a division by zero, or a flipped sign, when
    // the view fills the screen or exceeds it.
    view.SetPlace(offset / glm::max(HouseView::ScreenSize() - view.Size(), 1.0f));
}

void LocalMediatedView::Show(const std::string& adUnitId) {
    outage.Check();
    View(adUnitId).SetShown(true);
}

void LocalMediatedView::Hide(const std::string& adUnitId) {
    outage.Check();
    View(adUnitId).SetShown(false);
}

// The formats take the outage by reference, so it must stay declared ahead of them in the class.
LocalMediation::LocalMediation(ServicesFile& file)
    : outage(file, "mediation", "mediation"),
      start(file, "mediation"),
      interstitial(file, outage, {"mediation.interstitial", "INTER", 0.008}),
      rewarded(file, outage, {"mediation.rewarded", "REWARDED", 0.012}, true),
      appOpen(file, outage, {"mediation.app_open", "APPOPEN", 0.005}),
      banner(file, outage, {"mediation.banner", "BANNER", 0.0002}, HouseView::Kind::Banner),
      mrec(file, outage, {"mediation.mrec", "MREC", 0.0006}, HouseView::Kind::Mrec) {}

void LocalMediation::Initialize() {
    outage.Check();
    const auto onAnswer = [this](bool isUp) {
        // The exchange sets the flag and gives its old value, so a second success raises nothing.
        // Listeners already see the flag as true.
        if (isUp && !std::exchange(isInitialized, true)) onInitialized.Raise();
    };
    start.Attempt({this, onAnswer});
}

bool LocalMediation::IsInitialized() const {
    outage.Check();
    return isInitialized;
}

float LocalMediation::ScreenDensity() const {
    outage.Check();
    return HouseView::PixelsPerDp();
}
