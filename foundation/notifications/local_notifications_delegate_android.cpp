/*
 * Passes notifications to the platform's notification service under one channel id.
 * RegisterChannel describes the channel, Send copies a LocalNotificationData into the engine's own
 * form and posts it there, and ClearNotifications cancels through the same service. No state is
 * kept here, so the static methods work without an instance; a caller that uses them that way has
 * to register the channel itself before sending.
 */
#include "foundation/notifications/local_notifications_delegate_android.h"

#include "engine/platform/log.h"
#include "engine/services/platform_services.h"

namespace Notifications {

void LocalNotificationsDelegateAndroid::ClearNotifications() {
    engine::PlatformServices::Current().notifications().CancelAllNotifications();
}

void LocalNotificationsDelegateAndroid::RegisterChannel() {
    engine::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationChannel::Importance::Default;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = engine::NotificationChannel::LockScreen::Private;
    engine::PlatformServices::Current().notifications().RegisterChannel(channel);
}

bool LocalNotificationsDelegateAndroid::Send(const LocalNotificationData& data, int badgeNumber) {
    engine::OutgoingNotification notification;
    notification.title = data.Title;
    notification.text = data.Text;
    notification.smallIcon = data.SmallIcon;
    notification.largeIcon = data.LargeIcon;
    notification.fireTime = data.FireTime;
    notification.number = badgeNumber;
    notification.shouldAutoCancel = true;
    // The service answers with an optional; only whether it holds a value is passed on.
    return engine::PlatformServices::Current()
        .notifications()
        .SendNotification(notification, ChannelId)
        .has_value();
}

}  // namespace Notifications
