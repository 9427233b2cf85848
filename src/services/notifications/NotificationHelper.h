#pragma once

#include "sdk/NotificationSdk.h"
#include "services/Service.h"

// The game's channel, its permission and the sending of local notifications.
class NotificationHelper : public Service<NotificationHelper> {
public:
    void Initialize(bool cancelPendingNotifications);
    // The large icon counts only together with a small one.
    void SendNotification(const std::string& title, const std::string& text, std::chrono::seconds timeDelayFromNow,
                          const std::string& smallIcon = "", const std::string& largeIcon = "",
                          const std::string& customData = "",
                          std::optional<std::chrono::seconds> repeatInterval = std::nullopt);

    void RequestPermision(Callback<PermissionStatus> completeMethod);
    bool IsPermissionGranted() const;
    // The custom data of the notification that opened the game, if one did.
    std::optional<std::string> AppWasOpenFromNotification() const;

private:
    void OnCreate() override { BecomeInstance(); }
    Routine AskPermission(Callback<PermissionStatus> completeMethod);

    bool initialized = false;
    std::shared_ptr<const PermissionRequest> request;
};
