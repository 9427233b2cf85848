/*
 * Serves remote variables by name from an asset, and refreshes them from the remote config SDK.
 * OnCreate loads cached values; Init, called back once Firebase is ready, hands over the defaults
 * and starts the fetch. FetchComplete passes the result to ActOn, where success leads to
 * RefreshProperties, which copies, saves and announces the values. GetValue reads the asset and
 * not the SDK, so it works before, during and after a fetch.
 */
#include "services/remote/RemoteConfigControl.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "sdk/RemoteConfigSdk.h"
#include "sdk/Sdk.h"
#include "services/analytics/FirebaseInitialize.h"
#include "services/remote/RemoteVariableInfo.h"

namespace {

// Lives in an AppSlot instead of the component, so the static OnFetchDone and IsFetchDone need no
// instance.
struct FetchState {
    CallbackList<> onDone;
    bool isDone = false;
};

void LogOutcome(FetchOutcome task) {
    switch (task) {
        case FetchOutcome::Canceled: return Log::Info("Fetch canceled.");
        case FetchOutcome::Faulted: return Log::Info("Fetch encountered an error.");
        case FetchOutcome::Completed: return Log::Info("Fetch completed successfully!");
    }
}

void LogFailure(const FetchInfo& info) {
    if (info.failureReason == FetchInfo::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", Calendar::Format(info.throttledEndTime));
    } else if (info.failureReason == FetchInfo::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

// What a fetch whose call threw is taken for.
const FetchInfo FailedFetch{FetchInfo::Status::Failure, FetchInfo::FailureReason::Error};

}  // namespace

CallbackList<>& RemoteConfigControl::OnFetchDone() { return AppSlot<FetchState>().onDone; }
bool RemoteConfigControl::IsFetchDone() { return AppSlot<FetchState>().isDone; }

void RemoteConfigControl::Describe(Fields& fields) { fields.Required("_remoteVariableInfoSO", _remoteVariableInfoSO); }

// The enumerator's name is the lookup key and has to equal a variable's Name in the asset; one
// without an entry throws ContentError.
Json RemoteConfigControl::GetValue(EnumRemoteVariable typeRemoteVarible) const {
    const std::string name = EnumName(typeRemoteVarible);
    const auto found = _remoteVariables.find(name);
    if (found == _remoteVariables.end()) throw ContentError(_remoteVariableInfoSO->Path() + " lacks " + name);
    return found->second->GetValue();
}

void RemoteConfigControl::OnCreate() {
    BecomeInstance();
    for (RemoteVariableInfo& variable : _remoteVariableInfoSO->RemoteVariableInfos()) {
        variable.LoadData();
        // The map points into the asset's vector, so the vector must not grow or be reordered
        // afterwards. In return, a value set through the asset shows up in GetValue at once. Of
        // two variables with the same name, emplace keeps the first.
        _remoteVariables.emplace(variable.Name, &variable);
    }
}

void RemoteConfigControl::OnEnable() { FirebaseInitialize::OnInitDone().Add(this, &RemoteConfigControl::Init); }
void RemoteConfigControl::OnDisable() { FirebaseInitialize::OnInitDone().Remove(this, &RemoteConfigControl::Init); }

void RemoteConfigControl::Init() {
    Json::Members defaults;
    for (const RemoteVariableInfo& variable : _remoteVariableInfoSO->RemoteVariableInfos()) {
        Json value = variable.GetDefaultValue();
        // A variable with no usable type yields null and is left out of the defaults.
        if (!value.IsNull()) defaults.emplace_back(variable.Name, std::move(value));
    }
    Log::Info("RemoteConfig configured and ready!");
    // The result is not checked, so the fetch goes ahead even if the defaults could not be set.
    Sdk::Try<RemoteConfigSdk>("SetDefaults", [&](RemoteConfigSdk& sdk) { sdk.SetDefaults(std::move(defaults)); });
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    const auto fetch = [this](RemoteConfigSdk& sdk) {
        sdk.Fetch(std::chrono::seconds::zero(), {this, &RemoteConfigControl::FetchComplete});
    };
    // On success FetchComplete takes over. If the call failed, the failure is handled here,
    // through the same ActOn.
    if (Sdk::Try<RemoteConfigSdk>("Fetch", fetch)) return;
    LogOutcome(FetchOutcome::Faulted);
    ActOn(FailedFetch);
}

// The outcome is only logged. What happens next depends on the status from LastFetch, with
// FailedFetch in its place if that cannot be read.
void RemoteConfigControl::FetchComplete(FetchOutcome task) {
    LogOutcome(task);
    ActOn(Sdk::Ask<RemoteConfigSdk>("LastFetch", FailedFetch,
                                    [](const RemoteConfigSdk& sdk) { return sdk.LastFetch(); }));
}

void RemoteConfigControl::ActOn(const FetchInfo& info) {
    switch (info.status) {
        case FetchInfo::Status::Success:
            // Values that are not activated are read as they stood.
            Sdk::Try<RemoteConfigSdk>("Activate", [](RemoteConfigSdk& sdk) { sdk.Activate(); });
            Log::Info("Remote data loaded and ready (last fetch time {}).", Calendar::Format(info.fetchTime));
            return RefreshProperties();
        // Neither a failure nor a pending fetch refreshes anything: the variables keep their
        // cached or default values, and listeners of OnFetchDone are not called.
        case FetchInfo::Status::Failure: return LogFailure(info);
        case FetchInfo::Status::Pending: return Log::Info("Latest Fetch call still pending.");
    }
}

void RemoteConfigControl::RefreshProperties() {
    Log::Info("RefreshProperties_Start");
    for (RemoteVariableInfo& variable : _remoteVariableInfoSO->RemoteVariableInfos()) {
        // A value that cannot be asked for has no reading, and the variable keeps the one that it had.
        const auto value = [&](const RemoteConfigSdk& sdk) { return sdk.GetValue(variable.Name); };
        variable.SetValue(Sdk::Ask<RemoteConfigSdk>("GetValue", ConfigValue(), value));
        // Saved straight away, so that LoadData starts from this value at the next launch.
        variable.SaveData();
    }
    // Set before the list is raised, so a listener that asks IsFetchDone gets true. By then each
    // variable has been through SetValue.
    AppSlot<FetchState>().isDone = true;
    OnFetchDone().Raise();
    Log::Info("RefreshProperties_End");
}
