/*
 * Turns the conversion data of an install into a saved media source and an organic flag, then
 * reports both. Data from AppsFlyerManager starts Decide, which waits until the remote list of
 * non-organic sources has been handled, then compares and saves. Once a decision is saved, later
 * launches skip this and raise the event from the stored values. The listeners are bound in
 * OnEnable and removed in OnDisable.
 */
#include "services/attribution/AttributionManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "sdk/Sdk.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

constexpr const char* IsCheckedKey = "AttributionManager_IsCheckedUserOrganic";
constexpr const char* IsOrganicKey = "AttributionManager_IsUserOrganic";
constexpr const char* MediaSourceKey = "AttributionManager_MediaSource";
constexpr const char* OrganicSource = "organic";

// None for malformed data, which leaves the decision to a later launch.
std::optional<std::string> ReadMediaSource(const std::string& conversionData) {
    const auto parse = [&](AttributionSdk& sdk) { return std::optional<Json>(sdk.ParseCallback(conversionData)); };
    const std::optional<Json> data = Sdk::Ask<AttributionSdk>("ParseCallback", std::optional<Json>(), parse);
    if (!data) return std::nullopt;
    const Json* source = data->Find("media_source");
    // A missing or null source counts as organic, whereas a value that is not text is kept as its
    // JSON form, so 12 becomes "12".
    if (!source || source->IsNull()) return OrganicSource;
    return source->IsString() ? source->AsString() : source->Dump();
}

}  // namespace

CallbackList<const std::string&, bool>& AttributionManager::OnAttributionDataProcessed() {
    struct Event : CallbackList<const std::string&, bool> {};
    return AppSlot<Event>();
}

bool AttributionManager::IsCheckedUserOrganic() { return SaveFile().GetBool(IsCheckedKey); }
void AttributionManager::SetIsCheckedUserOrganic(bool value) { SaveFile().SetBool(IsCheckedKey, value); }
bool AttributionManager::IsUserOrganic() { return SaveFile().GetBool(IsOrganicKey, true); }
void AttributionManager::SetIsUserOrganic(bool value) { SaveFile().SetBool(IsOrganicKey, value); }
std::string AttributionManager::MediaSource() { return SaveFile().GetString(MediaSourceKey, OrganicSource); }
void AttributionManager::SetMediaSource(const std::string& value) { SaveFile().SetString(MediaSourceKey, value); }

void AttributionManager::Describe(Fields& fields) { fields.Optional("_isDebug", _isDebug); }

void AttributionManager::OnEnable() {
    RemoteConfigControl::OnFetchDone().Add(this, &AttributionManager::HandleRemoteConfigFetchDone);
    AppsFlyerManager::OnConversionDataSuccess().Add(this, &AttributionManager::ProcessConversionData);
}

void AttributionManager::OnDisable() {
    RemoteConfigControl::OnFetchDone().Remove(this, &AttributionManager::HandleRemoteConfigFetchDone);
    AppsFlyerManager::OnConversionDataSuccess().Remove(this, &AttributionManager::ProcessConversionData);
}

void AttributionManager::HandleRemoteConfigFetchDone() {
    // The list is filled before the flag is set, since Decide goes on once it sees the flag and
    // reads the list then.
    ParseNonOrganicSources(RemoteValue(EnumRemoteVariable::MEDIA_SOURCE_NON_ORGANIC).AsString());
    isRemoteConfigReady = true;
}

void AttributionManager::ParseNonOrganicSources(const std::string& json) {
    // Cleared first, so empty, null or malformed JSON leaves no sources, and Decide then finds
    // every source organic.
    rawNonOrganicSources.clear();
    try {
        if (json.empty() || Json::Parse(json).IsNull()) return;
        rawNonOrganicSources = FromJson<std::vector<std::string>>(json);
        if (_isDebug) Log::Info("[AttributionManager] Read {} non-organic sources.", rawNonOrganicSources.size());
    } catch (const std::exception& error) {
        Log::Error("[AttributionManager] Failed to parse the non-organic sources: {}", error.what());
    }
}

void AttributionManager::ProcessConversionData(const std::string& conversionData) {
    if (!IsCheckedUserOrganic()) {
        Start(Decide(conversionData));
        return;
    }
    if (_isDebug) Log::Info("[AttributionManager] User status already checked. Firing event with stored data.");
    OnAttributionDataProcessed().Raise(MediaSource(), IsUserOrganic());
}

// Taken by value, because the routine can outlive the event's argument while it waits.
Routine AttributionManager::Decide(std::string conversionData) {
    // Until a fetch is done the routine stays here, and nothing is saved or raised.
    co_await Until([this] { return isRemoteConfigReady; });
    const std::optional<std::string> source = ReadMediaSource(conversionData);
    if (!source) co_return;

    SetMediaSource(*source);
    // Matches the whole text exactly: with a list of "a" and "b", the source "b" counts 1 and is
    // not organic, while "c" counts 0 and is.
    SetIsUserOrganic(std::ranges::count(rawNonOrganicSources, *source) == 0);
    // Set last, so the mark that ends further decisions is made only after both values are stored.
    SetIsCheckedUserOrganic(true);
    if (_isDebug) {
        Log::Info("[AttributionManager] Attribution data processed and saved. MediaSource: {}, IsOrganic: {}",
                  MediaSource(), IsUserOrganic());
    }
    OnAttributionDataProcessed().Raise(MediaSource(), IsUserOrganic());
}
