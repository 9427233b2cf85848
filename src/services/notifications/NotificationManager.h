#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

struct NotiContent {
    void Describe(Fields& fields);

    std::string Tittle;
    std::string Des;
};

// What a reminder may say.
class NotificationConfig : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

private:
    std::vector<NotiContent> _notiContents;
};

// Replaces the pending reminders with one for each of the next 30 days, around the hour of its start.
class NotificationManager : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void ScheduleNotification();
    // An hour outside 0 to 23 rolls into the neighbouring day.
    static LocalTime GetFireTime(std::chrono::local_days dateTarget, std::chrono::hours hourTarget);
    void SendNotification(LocalTime fireTime);

    AssetRef<NotificationConfig> _data;
};
