/*
 * Compares the app's version with the minimum one from remote config and shows a popup when the
 * app is older. The popup starts hidden; a finished fetch then passes the variable's text to
 * CheckForUpdate, which shows the popup if it must or logs why the text could not be used.
 */
#include "services/update/InAppUpdateManager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "sdk/Sdk.h"
#include "sdk/StoreLink.h"
#include "services/remote/RemoteConfigControl.h"

namespace {

// Major, minor, and perhaps build and revision. Lists compare as versions do: 1.2 is lower than 1.2.0.
using Version = std::vector<int>;

constexpr std::size_t FewestComponents = 2, MostComponents = 4;

// Splits at the dots, so "1.10.3" gives {1, 10, 3}. The loop tests end, not start, so that "1.2."
// still reaches the empty part after its last dot and is refused. Empty text skips the loop and
// fails the count of components.
Version ParseVersion(const std::string& text) {
    const std::invalid_argument notAVersion("'" + text + "' is not a version");
    Version version;
    for (std::size_t start = 0, end = 0; end < text.size(); start = end + 1) {
        end = std::min(text.find('.', start), text.size());
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, version.emplace_back());
        // from_chars takes a minus sign and stops early at a letter, so "1.-2" and "1.2b" each
        // need a test of their own.
        if (error != std::errc() || stop != text.data() + end || text[start] == '-') throw notAVersion;
    }
    if (version.size() < FewestComponents || version.size() > MostComponents) throw notAVersion;
    return version;
}

bool IsUpdateRequired(const std::string& json) {
    if (Json::Parse(json).IsNull()) return false;
    const auto info = FromJson<UpdateInfo>(json);
    if (!info.isEnabled) return false;
    // Parsed only when enabled, so a disabled entry may leave minVersion empty; an enabled one
    // then throws, and CheckForUpdate logs it.
    const Version current = ParseVersion(Device::Current().appVersion), required = ParseVersion(info.minVersion);
    Log::Info("Version Check: Required='{}', Current='{}'", fmt::join(required, "."), fmt::join(current, "."));
    // Numbers are compared, not text: 1.9 is lower than 1.10.
    return current < required;
}

}  // namespace

void UpdateInfo::Describe(Fields& fields) {
    fields.Optional("isEnabled", isEnabled);
    fields.Optional("minVersion", minVersion);
}

void InAppUpdateManager::Describe(Fields& fields) {
    fields.Optional("updatePopup", updatePopup);
    fields.Optional("updateButton", updateButton);
}

void InAppUpdateManager::CheckForUpdate(const std::string& remoteConfigJson) {
    if (remoteConfigJson.empty()) return Log::Warning("JSON string from Remote Config is null or empty.");
    try {
        if (IsUpdateRequired(remoteConfigJson)) SetPopupShown(true);
    } catch (const std::exception& error) {
        Log::Error("Error parsing or comparing version: {}", error.what());
    }
}

void InAppUpdateManager::OnCreate() {
    SetPopupShown(false);
    if (updateButton) updateButton->onClick.Add(this, &InAppUpdateManager::OnUpdateClicked);
    RemoteConfigControl::OnFetchDone().Add(this, &InAppUpdateManager::OnFetchDone);
}

void InAppUpdateManager::OnDestroy() {
    // The event is not this component's own and holds a handler bound to it, so the handler must
    // be taken off first.
    RemoteConfigControl::OnFetchDone().Remove(this, &InAppUpdateManager::OnFetchDone);
}

void InAppUpdateManager::OnFetchDone() {
    CheckForUpdate(RemoteValue(EnumRemoteVariable::force_update_game_info).AsString());
}

void InAppUpdateManager::OnUpdateClicked() {
    Sdk::Get<StoreLink>().OpenAppPage();
    SetPopupShown(false);
}

void InAppUpdateManager::SetPopupShown(bool isShown) {
    if (updatePopup) updatePopup->SetActive(isShown);
}
