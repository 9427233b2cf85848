/*
 * Plays the attribution service in two steps: Init stores a report bound to the listener, and
 * Start posts it to run after a delay. Init has to come first, since Start posts whatever is
 * stored. Events and revenue need neither step and are written during the call.
 */
#include "sdk/local/LocalAttribution.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "sdk/local/ServicesFile.h"

namespace {

// A string is handed over as it stands, so that the file can play malformed data.
std::string RawText(const Json& data) { return data.IsString() ? data.AsString() : data.Dump(); }

}  // namespace

LocalAttribution::LocalAttribution(ServicesFile& file)
    : outage(file, "attribution", "attribution"),
      delay(file.GetSeconds("attribution.delay")),
      result(file.Get("attribution.result", Result::Success)),
      conversionData(RawText(file.Get("conversion_data", Json(Json::Members())))) {
    // Stays unset unless this callback runs, and then Report makes no app-open call of either
    // kind.
    file.Read("attribution.app_open_data", [this](const Json& data) { appOpenData = RawText(data); });
}

void LocalAttribution::Init(const std::string&, const std::string&, const Entity& owner,
                            ConversionDataListener& listener) {
    outage.Check();
    // The listener is held by reference, so it must still exist when the report runs.
    report = {&owner, [this, &listener] { Report(listener); }};
}

void LocalAttribution::Start() {
    outage.Check();
    // Silent plays a service that never answers, so the listener hears neither success nor
    // failure. Each Start posts again: two calls give two reports.
    if (result != Result::Silent) Mailbox::Post(report, delay);
}

std::string LocalAttribution::DeviceId() const {
    outage.Check();
    return "local-device";
}

void LocalAttribution::SendEvent(const std::string& name) {
    outage.Check();
    events.WriteEvent(name, {});
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    outage.Check();
    events.Write({{"event", "af_ad_revenue"},
                  {"params", Json::Members(record.additionalParameters.begin(), record.additionalParameters.end())},
                  {"monetization_network", record.monetizationNetwork},
                  {"mediation_network", EnumName(record.mediationNetwork)},
                  {"currency", record.currency},
                  {"revenue", record.revenue}});
}

void LocalAttribution::WriteLog(const std::string& method, const std::string& text) {
    outage.Check();
    Log::Info("[Attribution] {} called with {}", method, text);
}

Json::Members LocalAttribution::ParseCallback(const std::string& data) {
    outage.Check();
    return Json::Parse(data).AsObject();
}

void LocalAttribution::Report(ConversionDataListener& listener) const {
    // Reachability is read when the report runs and not at Start, so a device that goes offline
    // during the delay gets the failure even when the result is Success.
    if (result == Result::Error || Device::Current().reachability == Reachability::NotReachable) {
        const std::string error = "The attribution service cannot be reached";
        listener.onConversionDataFail(error);
        if (appOpenData) listener.onAppOpenAttributionFailure(error);
        return;
    }
    // The text goes out unparsed, so malformed data first shows when someone parses it.
    listener.onConversionDataSuccess(conversionData);
    if (appOpenData) listener.onAppOpenAttribution(*appOpenData);
}
