/*
 * Parses the remote level order as a check only: the result is dropped, and a parse that throws
 * skips the log line.
 */
#include "screens/loading/LoadingListener.h"

#include "engine/core/Log.h"
#include "services/remote/RemoteConfigControl.h"

void LoadingListener::Describe(Fields& fields) {
    fields.Optional("modeAsset", modeAsset);
    fields.Optional("_onLoadingDone", _onLoadingDone);
}

void LoadingListener::SortLevel() {
    const std::string order = RemoteValue(EnumRemoteVariable::level_id_order).AsString();
    FromJson<std::vector<int>>(order);
    Log::Warning("XX Reorder levels: {}", order);
}
