#pragma once

#include "framework/catalogues/ModeAsset.h"
#include "library/events/EventChannels.h"

// The hook for a remote order of the levels. Nothing calls it, and it reorders no catalogue.
class LoadingListener : public Component {
public:
    void Describe(Fields& fields) override;

    // Logs the remote order. Throws when that is not a JSON array of integers.
    void SortLevel();

private:
    AssetRef<ModeAsset> modeAsset;
    AssetRef<MyLib::VoidEventChannelSO> _onLoadingDone;
};
