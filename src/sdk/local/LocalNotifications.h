/*
 * Declares a notification SDK that holds its schedule in memory and saves it by message, or at the
 * latest on destruction.
 */
#pragma once

#include <filesystem>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "sdk/NotificationSdk.h"
#include "sdk/local/Outage.h"

class ServicesFile;

// Keeps the launch's schedule in "notifications.json", and shows nothing.
class LocalNotifications : public NotificationSdk, public Entity {
public:
    explicit LocalNotifications(ServicesFile& file);
    // Saves changes whose message has not run yet; without any, it writes nothing.
    ~LocalNotifications() override { Save(); }

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    std::shared_ptr<const PermissionRequest> RequestPermission() override;
    void Send(const Notification& notification, const std::string& channelId) override;
    std::optional<std::string> OpeningIntentData() const override;

private:
    // A frame's changes are written together.
    void SaveSoon();
    void Save();

    float delay;
    PermissionStatus answer;
    Outage outage;
    std::optional<std::string> openedWith;
    std::filesystem::path path;

    std::set<std::string> channels;
    // Null until the first request. Callers see it as const, while the status is changed through
    // this pointer.
    std::shared_ptr<PermissionRequest> permission;
    Json::Array schedule;
    // True from a change until the next Save, and so also the sign that a Save is already posted.
    bool isUnsaved = false;
};
