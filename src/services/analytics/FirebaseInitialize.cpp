/*
 * On the first frame asks the analytics SDK to check its dependencies, and on a good answer
 * creates the default app and tells the listeners of OnInitDone.
 */
#include "services/analytics/FirebaseInitialize.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/Sdk.h"

CallbackList<>& FirebaseInitialize::OnInitDone() {
    // A type of its own gives this list its own slot, apart from other lists without arguments.
    struct Event : CallbackList<> {};
    return AppSlot<Event>();
}

void FirebaseInitialize::OnFirstFrame() {
    const auto check = [this](AnalyticsSdk& sdk) {
        sdk.CheckAndFixDependencies({this, &FirebaseInitialize::OnDependenciesChecked});
    };
    // A check whose call threw has found the SDK unusable.
    constexpr DependencyStatus Unusable = DependencyStatus::UnavailableOther;
    if (!Sdk::Try<AnalyticsSdk>("CheckAndFixDependencies", check)) OnDependenciesChecked(Unusable);
}

void FirebaseInitialize::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        return Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
    Log::Info("Firebase is ready!");
    Sdk::Try<AnalyticsSdk>("CreateDefaultApp", [](AnalyticsSdk& sdk) { sdk.CreateDefaultApp(); });
    // Comes after CreateDefaultApp, because listeners such as AnalyticsManager use the SDK at
    // once.
    OnInitDone().Raise();
}
