#pragma once

#include "foundation/notifications/i_local_notifications_delegate.h"

namespace Notifications {

// The device's notifications on the channel "default_channel", which it registers when made.
class LocalNotificationsDelegateAndroid final : public ILocalNotificationsDelegate {
  public:
    static constexpr const char* ChannelId = "default_channel";

    LocalNotificationsDelegateAndroid() { RegisterChannel(); }

    // Badge number index + 1, dismissed when tapped.
    void ScheduleNotification(int index, const LocalNotificationData& data) override {
        Send(data, index + 1);
    }
    // Every scheduled and every shown notification of the app.
    void ClearNotifications() override;

    // "default_channel": default importance, no do-not-disturb bypass, badge, lights or vibration,
    // private on the lock screen.
    static void RegisterChannel();
    // One notification on "default_channel", dismissed when tapped. False when the device refused it.
    static bool Send(const LocalNotificationData& data, int badgeNumber);
};

}  // namespace Notifications
