#pragma once

#include <optional>

#include "foundation/notifications/local_notification_data.h"

namespace Notifications {

// The notification providers: data assets that carry a notification's texts and icons and decide,
// from the game's saved state at the focus loss, whether and when it fires. Mandatory providers are
// asked at every focus loss; schedule providers are asked for a day of the install's schedule.

class BaseLocalNotificationProvider {
  public:
    virtual ~BaseLocalNotificationProvider() = default;

    std::string _smallIcon;
    std::string _largeIcon;
    std::string _title;
    std::string _text;

  protected:
    // The four texts, no time yet.
    [[nodiscard]] LocalNotificationData CreateNotificationInternal() const;
};

class MandatoryLocalNotificationProvider : public BaseLocalNotificationProvider {
  public:
    [[nodiscard]] virtual std::optional<LocalNotificationData> CreateNotification() const = 0;
};

class ScheduleLocalNotificationProvider : public BaseLocalNotificationProvider {
  public:
    // Fires at the date's midnight plus `_timeHours` hours.
    [[nodiscard]] virtual std::optional<LocalNotificationData> CreateNotification(
        engine::LocalDateTime date) const;

    int _timeHours = 0;  // h after the day's midnight
};

// --- Mandatory

// Fires `_timeMinutes` after the focus loss.
class AnimalsWakeUpLocalNotificationProvider final : public MandatoryLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification() const override;
    int _timeMinutes = 0;  // min after the focus loss
};

// Fires 12 hours after the focus loss.
class BackInGameLocalNotificationProvider final : public MandatoryLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification() const override;
};

class BuildingTimerLocalNotificationProvider final : public MandatoryLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification() const override {
        return std::nullopt;
    }
};

class ParcelDeliveredLocalNotificationProvider final : public MandatoryLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification() const override {
        return std::nullopt;
    }
};

// --- Schedule

class FixedTimeReturnInGameLocalNotificationProvider final : public ScheduleLocalNotificationProvider {};

// While the dog-house sleep countdown still runs.
class FixedTimeAnimalsWakeUpLocalNotificationProvider final : public ScheduleLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification(
        engine::LocalDateTime date) const override;
    // The countdown started at "DogHouseCooldown" and lasts the dog-house database's current time.
    [[nodiscard]] static bool CooldownRuns();
};

// While some parcel slot is counting down.
class FixedTimeParcelDeliveredLocalNotificationProvider final : public ScheduleLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification(
        engine::LocalDateTime date) const override;
};

// Once a whole hour has passed since the global weed overgrowth started.
class FixedTimeRemoveWeedsLocalNotificationProvider final : public ScheduleLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification(
        engine::LocalDateTime date) const override;
    [[nodiscard]] static bool WeedsGrew();
};

class ZoneUnlockLocalNotificationProvider final : public ScheduleLocalNotificationProvider {
  public:
    [[nodiscard]] std::optional<LocalNotificationData> CreateNotification(
        engine::LocalDateTime /*date*/) const override {
        return std::nullopt;
    }
};

}  // namespace Notifications
