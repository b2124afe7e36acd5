/*
 * Follows the application's focus: losing it sends the fixed list through
 * LocalNotificationsDelegateAndroid, gaining it cancels at the platform service. The fire times
 * are read as stored, so a later focus loss sends the same times again unless the list was
 * changed.
 */
#include "foundation/notifications/notifications_manager.h"

#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/services/platform_services.h"
#include "engine/storage/preferences.h"
#include "foundation/notifications/local_notifications_delegate_android.h"

namespace Notifications {

void NotificationsManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        engine::PlatformServices::Current().notifications().CancelAllNotifications();
    } else {
        ReturnNotification();
    }
}

void NotificationsManager::ReturnNotification() {
    // The channel must exist before the first notification is sent on it, or the device drops it.
    LocalNotificationsDelegateAndroid::RegisterChannel();
    // The position in the list sets the badge number: the entry at index 0 gets 1, the next one 2.
    for (size_t p = 0; p < notifications.size(); ++p) {
        const Notification& notification = notifications[p];
        (void)LocalNotificationsDelegateAndroid::Send(
            {notification.Title, notification.Text, notification.SmallIcon, notification.LargeIcon,
             notification.FireTime},
            static_cast<int>(p) + 1);
        // Sending is repeated at each focus loss, but the record is written only while the key is
        // absent. The recorded id is the fire time's tick count, not a value returned by the
        // device.
        if (!engine::Preferences::HasKey(notification.Key)) {
            const std::string id = std::to_string(notification.FireTime.time_since_epoch().count());
            engine::Log::Info("Notification: Created new return notification with id = " + id +
                              " and date = " + engine::DateText::Format(notification.FireTime));
            engine::Preferences::SetString(notification.Key, id);
        }
    }
    (void)engine::Preferences::Save();  // a failed save is logged by the store
}

}  // namespace Notifications
