#include "services/analytics/FirebaseInitialize.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/Sdk.h"

CallbackList<>& FirebaseInitialize::OnInitDone() {
    struct Event : CallbackList<> {};
    return AppSlot<Event>();
}

void FirebaseInitialize::OnFirstFrame() {
    Sdk::Get<AnalyticsSdk>().CheckAndFixDependencies({this, &FirebaseInitialize::OnDependenciesChecked});
}

void FirebaseInitialize::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        return Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
    Log::Info("Firebase is ready!");
    Sdk::Get<AnalyticsSdk>().CreateDefaultApp();
    OnInitDone().Raise();
}
