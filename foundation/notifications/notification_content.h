#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/notifications/local_notification_providers.h"
#include "foundation/notifications/local_notification_system.h"
#include "foundation/notifications/notifications_manager.h"

namespace Notifications {

// The providers' data and the fixed return notifications, as the data asset
// "Notifications/LocalNotifications" holds them (the format is in data/README.md):
//
//   {"mandatory": [{"provider": "BackInGame", "title": ..., "text": ..., "smallIcon": ..., "largeIcon":
//   ...}],
//    "schedule": [[{"provider": "FixedTimeReturnInGame", "hours": 19, ...}], ...],   // one list a day
//    "returnNotifications": [{"title": ..., "hoursAfterStart": 24, "key": ..., ...}]}
//
// A provider is named by its class without "LocalNotificationProvider"; AnimalsWakeUp reads
// "minutes", the schedule's providers "hours". An entry that names no provider of its list's kind is
// dropped with a warning naming the asset.
struct NotificationContent {
    static constexpr const char* kAsset = "Notifications/LocalNotifications";

    std::vector<std::shared_ptr<MandatoryLocalNotificationProvider>> mandatory;
    std::vector<DayNotifications> schedule;
    // Their fire times count from `now`.
    std::vector<Notification> returnNotifications;

    // Empty, with the reason in `error`, when the asset is missing or is not an object.
    [[nodiscard]] static std::optional<NotificationContent> Load(engine::LocalDateTime now,
                                                                 std::string* error);
};

}  // namespace Notifications
