/*
 * Replaces the pending local notifications at launch with one for each of the next 30 days. Each
 * gets a random text from the configured contents and an hour near that of this launch.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "services/notifications/NotificationHelper.h"

namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr int DaysAhead = 30;
// By the number of days ahead, modulo 4.
constexpr std::array HourOffsets{hours(-2), hours(1), hours(-1), hours(2)};

}  // namespace

void NotiContent::Describe(Fields& fields) {
    fields.Required("Tittle", Tittle);
    fields.Required("Des", Des);
}

void NotificationConfig::Describe(Fields& fields) { fields.Required("_notiContents", _notiContents); }

void NotificationManager::Describe(Fields& fields) { fields.Optional("_data", _data); }

void NotificationManager::OnFirstFrame() {
    // Passing true cancels what earlier launches scheduled, which would otherwise add to the new
    // set.
    NotificationHelper::Instance().Initialize(true);
    ScheduleNotification();
}

void NotificationManager::ScheduleNotification() {
    const auto today = Calendar::Today();
    const auto hour = std::chrono::floor<hours>(Calendar::Now() - today);
    for (int i = 1; i <= DaysAhead; ++i) {
        // With a launch at 14:35 the hour is 14, so day 1 fires at 15:00, day 2 at 13:00, day 3 at
        // 16:00 and day 4 at 12:00. Hours may cross midnight: from 23, an offset of 1 gives 00:00
        // of the following day.
        SendNotification(GetFireTime(today + days(i), hour + HourOffsets[i % HourOffsets.size()]));
    }
}

LocalTime NotificationManager::GetFireTime(std::chrono::local_days dateTarget, hours hourTarget) {
    return dateTarget + hourTarget;
}

void NotificationManager::SendNotification(LocalTime fireTime) {
    try {
        const std::vector<NotiContent>& contents = _data->NotiContents();
        // An empty list makes `at` throw, so that day is logged and skipped and the loop goes on.
        const NotiContent& content = contents.at(Random::Index(contents.size()));
        NotificationHelper::Instance().SendNotification(content.Tittle, content.Des, fireTime - Calendar::Now());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}
