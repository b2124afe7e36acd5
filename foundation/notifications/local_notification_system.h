#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "foundation/notifications/i_local_notifications_delegate.h"
#include "foundation/notifications/local_notification_providers.h"

namespace Notifications {

// The providers of one day of the install's schedule.
struct DayNotifications {
    std::vector<std::shared_ptr<ScheduleLocalNotificationProvider>> Providers;
};

// Calls the player back while the game is out of focus. At every focus loss it asks its providers
// for their notifications, sorts them by time and hands them to the platform; at every focus gain it
// cancels them all, so nothing piles up. Lives for the whole run.
class LocalNotificationSystem final : public engine::Component {
  public:
    // Before the components of order 0, so that a focus loss reads the weed overgrowth's start time
    // before the overgrowth stamps it anew at the same focus loss.
    static constexpr int kExecutionOrder = -1;
    static constexpr const char* _installDateKey = "LocalNotifications_InstallDate";

    // --- Focus handling on request
    void Focus();
    void Unfocus();

    // --- Scene data
    void SetMandatoryProviders(std::vector<std::shared_ptr<MandatoryLocalNotificationProvider>> providers) {
        _mandatoryProviders = std::move(providers);
    }
    void SetSchedule(std::vector<DayNotifications> schedule) { _schedule = std::move(schedule); }
    // The platform side; the device's own unless replaced.
    void SetDelegate(std::unique_ptr<ILocalNotificationsDelegate> platform) {
        _delegate = std::move(platform);
    }

    // The one kept across scenes since it woke, while its object is active; null before.
    [[nodiscard]] static LocalNotificationSystem* Kept();

    // The local date of the first start, at midnight.
    [[nodiscard]] engine::LocalDateTime installDate() const { return _installDate; }

  private:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    std::vector<std::shared_ptr<MandatoryLocalNotificationProvider>> _mandatoryProviders;
    std::vector<DayNotifications> _schedule;  // one entry per day after the install, in order
    std::unique_ptr<ILocalNotificationsDelegate> _delegate;
    engine::LocalDateTime _installDate{};
    std::vector<LocalNotificationData> pooled_;  // reused at every focus loss
};

}  // namespace Notifications
