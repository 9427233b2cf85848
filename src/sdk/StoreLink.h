#pragma once

#include <string>

// The name by which the store and the other services know the game.
inline constexpr const char* PackageIdentifier = "com.vunkel.game";

// Leaves the game for its page in the store.
class StoreLink {
public:
    virtual ~StoreLink() = default;

    // In the store's own app.
    void OpenAppPage(const std::string& id = PackageIdentifier) { Open("market://details?id=" + id); }
    void OpenWebPage() { Open("https://" + WebHost() + "/store/apps/details?id=" + PackageIdentifier); }

private:
    virtual std::string WebHost() const = 0;
    virtual void Open(const std::string& url) = 0;
};
