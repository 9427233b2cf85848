#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id, name, description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title, text;
    LocalTime fireTime;
    std::string smallIcon, largeIcon;
    // Comes back when the player opens the game from the notification.
    std::string intentData;
    std::optional<std::chrono::seconds> repeatInterval;
};

enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedForGood, Pending, BlockedForApp };

struct PermissionRequest {
    PermissionStatus status = PermissionStatus::Pending;
};

// The device's local notifications.
class NotificationSdk {
public:
    static constexpr const char* ServiceName = "notification";

    virtual ~NotificationSdk() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Those scheduled and those shown.
    virtual void CancelAll() = 0;
    // Asks the user, unless the answer is known already.
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    // The intent data of the notification that opened the game, if one did.
    virtual std::optional<std::string> OpeningIntentData() const = 0;
};
