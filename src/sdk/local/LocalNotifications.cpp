/*
 * Plays the device's notifications with an array of JSON entries that is written to its file as a
 * whole. A channel must be registered before Send can use it. Changes only mark the schedule as
 * unsaved, and a posted message writes it; the permission answer also comes by message, through an
 * object shared with the caller.
 */
#include "sdk/local/LocalNotifications.h"

#include "engine/core/Mailbox.h"
#include "engine/storage/TextFile.h"
#include "sdk/local/EventFile.h"
#include "sdk/local/ServicesFile.h"

namespace {

constexpr std::size_t MaxScheduled = 500;

}  // namespace

LocalNotifications::LocalNotifications(ServicesFile& file)
    : delay(file.GetSeconds("notifications.delay")),
      answer(file.Get("notifications.permission", PermissionStatus::Allowed)),
      outage(file, "notifications", "notification"),
      path(PlayerFile("notifications.json")) {
    file.Read("notifications.opened_with", [this](const Json& data) { openedWith = data.AsString(); });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    outage.Check();
    channels.insert(channel.id);
}

void LocalNotifications::CancelAll() {
    outage.Check();
    // Registered channels and the permission answer outlast this, so Send works again at once.
    schedule.clear();
    SaveSoon();
}

std::shared_ptr<const PermissionRequest> LocalNotifications::RequestPermission() {
    outage.Check();
    if (!permission) {
        // Later calls get this same object, so one answer is posted and every holder sees the
        // status leave Pending.
        permission = std::make_shared<PermissionRequest>();
        Mailbox::Post({this, [this] { permission->status = answer; }}, delay);
    }
    return permission;
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    outage.Check();
    // With 500 entries held, the next one throws. An entry whose time has passed still counts, as
    // only CancelAll removes any.
    if (schedule.size() >= MaxScheduled) throw std::runtime_error("The notification cannot be scheduled");
    if (!channels.contains(channelId)) throw std::runtime_error("There is no notification channel " + channelId);

    Json entry = Json::Members{{"title", notification.title},
                               {"text", notification.text},
                               {"fireTime", Calendar::Format(notification.fireTime)}};
    if (!notification.smallIcon.empty()) entry.Set("smallIcon", notification.smallIcon);
    if (!notification.largeIcon.empty()) entry.Set("largeIcon", notification.largeIcon);
    if (!notification.intentData.empty()) entry.Set("intentData", notification.intentData);
    // Written as a plain count, so a daily repeat reads 86400.
    if (notification.repeatInterval) entry.Set("repeatSeconds", notification.repeatInterval->count());
    schedule.push_back(std::move(entry));
    SaveSoon();
}

std::optional<std::string> LocalNotifications::OpeningIntentData() const {
    outage.Check();
    return openedWith;
}

void LocalNotifications::SaveSoon() {
    // Only the first change since the last save posts a message: three sends before it runs lead
    // to one write with all three.
    if (!std::exchange(isUnsaved, true)) Mailbox::Post({this, &LocalNotifications::Save});
}

void LocalNotifications::Save() {
    // The flag is cleared even when there is no path, so that the next change can post again.
    if (std::exchange(isUnsaved, false) && !path.empty()) TextFile::Replace(path, Json(schedule).Dump() + '\n');
}
