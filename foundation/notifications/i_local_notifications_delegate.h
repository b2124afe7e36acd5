#pragma once

#include "foundation/notifications/local_notification_data.h"

namespace Notifications {

// The platform side of the local notifications.
class ILocalNotificationsDelegate {
  public:
    virtual ~ILocalNotificationsDelegate() = default;
    // `index`: the notification's place in time order, from 0.
    virtual void ScheduleNotification(int index, const LocalNotificationData& data) = 0;
    virtual void ClearNotifications() = 0;
};

// For running without the platform: does nothing.
class LocalNotificationsDelegateEditor final : public ILocalNotificationsDelegate {
  public:
    void ScheduleNotification(int /*index*/, const LocalNotificationData& /*data*/) override {}
    void ClearNotifications() override {}
};

}  // namespace Notifications
