/*
 * Opens no browser or store; the address is only reported.
 */
#include "sdk/local/store/LocalStoreLink.h"

#include "engine/core/Log.h"
#include "sdk/local/Toast.h"

void LocalStoreLink::Open(const std::string& url) {
    Log::Info("[Store] Open {}", url);
    ShowLocalToast(url);
}
