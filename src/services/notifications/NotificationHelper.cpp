#include "services/notifications/NotificationHelper.h"

#include "sdk/Sdk.h"

namespace {

constexpr const char* channelID = "channel_id";

}  // namespace

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    auto& sdk = Sdk::Get<NotificationSdk>();
    if (!std::exchange(initialized, true)) {
        sdk.RegisterChannel(
            {channelID, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
    }
    if (cancelPendingNotifications) sdk.CancelAll();
    RequestPermision(nullptr);
}

void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          std::chrono::seconds timeDelayFromNow, const std::string& smallIcon,
                                          const std::string& largeIcon, const std::string& customData,
                                          std::optional<std::chrono::seconds> repeatInterval) {
    const Notification notification{.title = title,
                                    .text = text,
                                    .fireTime = Calendar::Now() + timeDelayFromNow,
                                    .smallIcon = smallIcon,
                                    .largeIcon = smallIcon.empty() ? "" : largeIcon,
                                    .intentData = customData,
                                    .repeatInterval = repeatInterval};
    Sdk::Get<NotificationSdk>().Send(notification, channelID);
}

void NotificationHelper::RequestPermision(Callback<PermissionStatus> completeMethod) {
    Start(AskPermission(std::move(completeMethod)));
}

bool NotificationHelper::IsPermissionGranted() const { return request && request->status == PermissionStatus::Allowed; }

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    return Sdk::Get<NotificationSdk>().OpeningIntentData();
}

Routine NotificationHelper::AskPermission(Callback<PermissionStatus> completeMethod) {
    request = Sdk::Get<NotificationSdk>().RequestPermission();
    while (request->status == PermissionStatus::Pending) co_await NextFrame();
    completeMethod(request->status);
}
