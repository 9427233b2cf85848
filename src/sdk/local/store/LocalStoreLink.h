#pragma once

#include "sdk/StoreLink.h"

// Logs the link and shows it as a toast.
class LocalStoreLink : public StoreLink {
private:
    std::string WebHost() const override { return "store.example"; }
    void Open(const std::string& url) override;
};
