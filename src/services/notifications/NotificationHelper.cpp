/*
 * Wraps the notification SDK: registers one channel, sends local notifications on it and tracks
 * the permission request. Initialize comes first, as it registers the channel that
 * SendNotification names. The permission is asked for in a routine that checks the request every
 * frame and then hands its status to the caller's callback, while IsPermissionGranted reads the
 * same request. SDK calls go through Try or Ask, so a failing one is skipped or yields a fallback.
 */
#include "services/notifications/NotificationHelper.h"

#include "sdk/Sdk.h"

namespace {

constexpr const char* channelID = "channel_id";

}  // namespace

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    // The flag is set before the attempt, so this object registers the channel at most once, while
    // the rest of the method runs on each call.
    if (!std::exchange(initialized, true)) {
        Sdk::Try<NotificationSdk>("RegisterChannel", [](NotificationSdk& sdk) {
            sdk.RegisterChannel(
                {channelID, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
        });
    }
    const auto cancelAll = [](NotificationSdk& sdk) { sdk.CancelAll(); };
    if (cancelPendingNotifications) Sdk::Try<NotificationSdk>("CancelAll", cancelAll);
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
    // One that cannot be sent is skipped.
    Sdk::Try<NotificationSdk>("Send", [&](NotificationSdk& sdk) { sdk.Send(notification, channelID); });
}

void NotificationHelper::RequestPermision(Callback<PermissionStatus> completeMethod) {
    Start(AskPermission(std::move(completeMethod)));
}

// False before the first request and while one is pending.
bool NotificationHelper::IsPermissionGranted() const { return request && request->status == PermissionStatus::Allowed; }

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    const auto ask = [](const NotificationSdk& sdk) { return sdk.OpeningIntentData(); };
    // None also when the SDK call fails.
    return Sdk::Ask<NotificationSdk>("OpeningIntentData", std::optional<std::string>(), ask);
}

Routine NotificationHelper::AskPermission(Callback<PermissionStatus> completeMethod) {
    // A request whose call threw has not reached the player.
    const auto notAsked = std::make_shared<const PermissionRequest>(PermissionRequest{PermissionStatus::NotRequested});
    // The loop reads the field, so a routine still waiting follows a newer request once one
    // replaces it.
    request = Sdk::Ask<NotificationSdk>("RequestPermission", notAsked,
                                        [](NotificationSdk& sdk) { return sdk.RequestPermission(); });
    while (request->status == PermissionStatus::Pending) co_await NextFrame();
    completeMethod(request->status);
}
