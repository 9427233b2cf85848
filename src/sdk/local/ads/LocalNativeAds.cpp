/*
 * Plays two Java ad components, a small native banner and a native full-screen ad, by binding Java
 * method names to handlers in the constructors. Calls arrive as argument lists, loads go to an ad
 * supply, and outcomes go back to the game as JSON messages for a named receiver. The banner keeps
 * the wish to be shown apart from the switch that turns it on, and limits how soon it may fill
 * again. The full-screen ad holds a single loaded answer, which a show uses up.
 */
#include "sdk/local/ads/LocalNativeAds.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/local/ads/FullScreenCard.h"

namespace {

// The objects of the "Services" template that take the events.
constexpr const char* BannerReceiver = "NativeBannerController";
constexpr const char* FullScreenReceiver = "NativeInterController";
constexpr const char* Message = "OnAdEvent";

constexpr int BannerMicros = 1500;
constexpr float LowestBanner = 50, HighestBanner = 80;

void Send(const char* receiver, const char* eventName, Json::Members details = {}) {
    details.insert(details.begin(), {"eventName", eventName});
    Java::SendMessage(receiver, Message, Json(details).Dump());
}

// Tells the game how a load ended, and answers whether it gave an ad.
bool ReportLoad(const char* receiver, AdResult result) {
    if (HasAd(result)) {
        Send(receiver, "AdLoaded");
    } else if (result == AdResult::Broken) {
        // A Broken answer sends JSON that is cut off in the middle, so the receiver meets a
        // message it cannot parse.
        Java::SendMessage(receiver, Message, R"({"eventName": "AdLo)");
    } else {
        Send(receiver, "AdFailedToLoad", {{"errorCode", "3"}, {"message", AdSupply::NoFillMessage}});
    }
    return HasAd(result);
}

// A number in a JSON object that comes from remote configuration.
float ReadSetting(const std::string& json, std::string_view key, float fallback) {
    // Empty text counts as having no settings, so it gives the fallback without a warning.
    if (json.empty()) return fallback;
    try {
        const Json settings = Json::Parse(json);
        const Json* value = settings.Find(key);
        // A missing key falls back silently too, while a JsonError does so with a warning.
        return value ? value->AsFloat() : fallback;
    } catch (const JsonError& error) {
        Log::Warning("The native banner cannot read its setting \"{}\": {}", key, error.what());
        return fallback;
    }
}

}  // namespace

// The first argument of each method is the activity.
LocalNativeOverlay::LocalNativeOverlay(ServicesFile& file) : supply(file, "native_ads.banner") {
    // The fraction is only stored here. It takes effect when Initialize sizes the view, so
    // "setupLayout" has to come before "initialize" to count.
    DefineVoid("setupLayout", [this](const JavaArguments& a) { widthFraction = a.at(2).As<float>(); });
    DefineVoid("initialize", [this](const JavaArguments& a) {
        Initialize(a.at(1).As<bool>(), a.at(3).As<std::string>(), a.at(4).As<std::string>());
    });
    // Selects which capping Load applies. Until this is called the user counts as organic.
    DefineVoid("setAttributionData", [this](const JavaArguments& a) { isOrganic = a.at(2).As<bool>(); });
    DefineVoid("loadNativeAd", [this](const JavaArguments& a) { Load(a.at(1).As<std::string>()); });
    DefineVoid("showNativeAd", [this](const JavaArguments&) { SetWanted(true); });
    DefineVoid("hideNativeAd", [this](const JavaArguments&) { SetWanted(false); });

    // One impression makes two events, first the impression and then its payment. The 1500 micros
    // are 0.0015 dollars.
    const auto recordImpression = [] {
        Send(BannerReceiver, "AdImpression");
        const int precision = static_cast<int>(AdPrecision::Estimated);
        Send(BannerReceiver, "PaidEvent",
             {{"valueMicros", BannerMicros}, {"currencyCode", "USD"}, {"precisionType", precision}});
    };
    view.onImpression = {this, recordImpression};
    view.onClick = {this, [] { Send(BannerReceiver, "AdClicked"); }};
}

void LocalNativeOverlay::Initialize(bool on, const std::string& cappingJson, const std::string& sizeJson) {
    isOn = on;
    organicCapping = ReadSetting(cappingJson, "organic", 0);
    paidCapping = ReadSetting(cappingJson, "paid", 0);
    const float height = ReadSetting(sizeJson, "height", HouseView::BannerHeight);
    // The height is kept between 50 and 80, so a configured 120 gives 80. The width is the whole
    // screen unless "setupLayout" gave another fraction.
    view.SetSize({HouseView::ScreenSize().x * widthFraction, std::clamp(height, LowestBanner, HighestBanner)});
    // Applies the new switch to a wish made earlier: a "showNativeAd" that came while the banner
    // was off takes effect here.
    SetWanted(isWanted);
}

void LocalNativeOverlay::Load(const std::string& adUnitId) {
    const float capping = isOrganic ? organicCapping : paidCapping;
    // The capping runs from the last fill, not the last request, so a failed load can be repeated
    // at once. With a capping of 30 and a fill at second 100, a load at 120 is dropped without an
    // event and one at 130 goes through.
    if (!isOn || (filledAt && Time::Now(Clock::Real) < *filledAt + capping)) return;
    const auto onAnswer = [this](AdResult result) {
        if (!ReportLoad(BannerReceiver, result)) return;
        filledAt = Time::Now(Clock::Real);
        view.Fill();
    };
    supply.Request(adUnitId, {this, onAnswer});
}

void LocalNativeOverlay::SetWanted(bool wanted) {
    isWanted = wanted;
    view.SetShown(isOn && isWanted);
}

LocalNativeFullScreen::LocalNativeFullScreen(ServicesFile& file) : supply(file, "native_ads.full_screen") {
    DefineVoid("setupAdView", [](const JavaArguments&) {});
    DefineVoid("preloadAd", [this](const JavaArguments& a) { Load(a.at(1).As<std::string>(), false); });
    DefineVoid("loadandshowAd", [this](const JavaArguments& a) { Load(a.at(1).As<std::string>(), true); });
    Define("isAdReady", [this](const JavaArguments&) { return HasAd(loaded); });
    DefineVoid("showAd", [this](const JavaArguments&) { Show(); });
    // NoFill marks the empty slot, as it does before the first load and after a show.
    DefineVoid("destroy", [this](const JavaArguments&) { loaded = AdResult::NoFill; });
}

// With `thenShow` the show follows within the same answer, after "AdLoaded" has been sent.
// Otherwise the ad waits for "showAd".
void LocalNativeFullScreen::Load(const std::string& adUnitId, bool thenShow) {
    const auto onAnswer = [this, thenShow](AdResult result) {
        if (!ReportLoad(FullScreenReceiver, result)) return;
        loaded = result;
        if (thenShow) Show();
    };
    supply.Request(adUnitId, {this, onAnswer});
}

void LocalNativeFullScreen::Show() {
    // The callback keeps the bare pointer, so the name must outlive it. The string literals passed
    // below do.
    const auto sending = [this](const char* name) {
        return Callback<>(this, [name] { Send(FullScreenReceiver, name); });
    };
    // The third listener is the one for rewards, which this format does not give.
    const FullScreenCard::Listeners listeners{sending("showAd"), sending("AdClicked"), nullptr, sending("hideAd")};
    // The slot is emptied before the card opens, so an ad is used up even if opening fails.
    // Without a Fill in the slot the card is not tried, and the game is told of the failure at
    // once.
    if (std::exchange(loaded, AdResult::NoFill) == AdResult::Fill && FullScreenCard::Open(false, listeners)) return;
    Send(FullScreenReceiver, "AdFailedToShow", {{"message", AdSupply::ShowFailedMessage}});
}
