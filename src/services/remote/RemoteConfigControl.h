#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "services/Service.h"
#include "services/remote/EnumRemoteVariable.h"

enum class FetchOutcome;
struct FetchInfo;
struct RemoteVariableInfo;
class RemoteVariableInfoSO;

// The remote variables: cached or default values from its creation on, fresh ones after the launch's one fetch.
class RemoteConfigControl : public Service<RemoteConfigControl> {
public:
    // Raised once, when fresh values have been copied in; never, in a launch whose fetch fails.
    static CallbackList<>& OnFetchDone();
    static bool IsFetchDone();

    void Describe(Fields& fields) override;

    // In the variable's declared type: take it with `AsBool`, `AsLong`, `AsDouble` or `AsString`.
    Json GetValue(EnumRemoteVariable typeRemoteVarible) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void FetchDataAsync();
    void FetchComplete(FetchOutcome task);
    void ActOn(const FetchInfo& info);
    void RefreshProperties();

    AssetRef<RemoteVariableInfoSO> _remoteVariableInfoSO;
    // Points into the asset.
    std::map<std::string, const RemoteVariableInfo*> _remoteVariables;
};

// Short for `RemoteConfigControl::Instance().GetValue(variable)`.
inline Json RemoteValue(EnumRemoteVariable variable) { return RemoteConfigControl::Instance().GetValue(variable); }
