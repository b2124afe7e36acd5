/*
 * Builds notifications from each provider's texts plus a fire time, or returns nothing when its
 * condition does not hold. Mandatory providers count from the current time, schedule providers
 * from the midnight of the day they are given. The conditional schedule providers test the saved
 * state first and then leave the time to their base class. Those tests look at the moment of
 * asking, not at the day being planned.
 */
#include "foundation/notifications/local_notification_providers.h"

#include <chrono>
#include <string>

#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "foundation/notifications/notification_game_state.h"

namespace Notifications {
namespace {

// The local date and time stored under the key; empty when absent or unreadable (logged), which
// the conditions read as "not met".
std::optional<engine::LocalDateTime> StoredTime(const char* key) {
    // An absent key is an ordinary state and returns silently; only text that is present but fails
    // to parse is logged.
    if (!engine::Preferences::HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = engine::Preferences::GetString(key);
    std::optional<engine::LocalDateTime> value = engine::DateText::Parse(text);
    if (!value) {
        engine::Log::Warning(std::string("The notifications cannot read the time in ") + key + ": '" + text +
                             "'");
    }
    return value;
}

}  // namespace

// FireTime keeps its default here, so every caller must set it before returning the data.
LocalNotificationData BaseLocalNotificationProvider::CreateNotificationInternal() const {
    LocalNotificationData data;
    data.Title = _title;
    data.Text = _text;
    data.SmallIcon = _smallIcon;
    data.LargeIcon = _largeIcon;
    return data;
}

std::optional<LocalNotificationData> ScheduleLocalNotificationProvider::CreateNotification(
    engine::LocalDateTime date) const {
    LocalNotificationData data = CreateNotificationInternal();
    // Flooring drops the time of day: a date at 14:30 with `_timeHours` 9 gives 09:00 of that day.
    // A value of 25 runs on to 01:00 of the next day.
    data.FireTime = std::chrono::floor<std::chrono::days>(date) + std::chrono::hours(_timeHours);
    return data;
}

std::optional<LocalNotificationData> AnimalsWakeUpLocalNotificationProvider::CreateNotification() const {
    LocalNotificationData data = CreateNotificationInternal();
    data.FireTime = engine::Time::Now() + std::chrono::minutes(_timeMinutes);
    return data;
}

std::optional<LocalNotificationData> BackInGameLocalNotificationProvider::CreateNotification() const {
    LocalNotificationData data = CreateNotificationInternal();
    data.FireTime = engine::Time::Now() + std::chrono::hours(12);
    return data;
}

// False when either the start or the length is unknown. With a length of 3600 s and 600 s elapsed,
// 3000 s remain and it runs; at exactly 3600 s it has ended. A start later than the current time
// makes the elapsed time negative and so counts as running.
bool FixedTimeAnimalsWakeUpLocalNotificationProvider::CooldownRuns() {
    const std::optional<engine::LocalDateTime> start = StoredTime("DogHouseCooldown");
    if (!start) {
        return false;
    }
    const std::optional<int> length = NotificationGameState::DogHouseCooldownSeconds();
    if (!length) {
        return false;
    }
    const auto elapsed = std::chrono::duration<double>(engine::Time::Now() - *start).count();
    return static_cast<double>(*length) - elapsed > 0.0;
}

std::optional<LocalNotificationData> FixedTimeAnimalsWakeUpLocalNotificationProvider::CreateNotification(
    engine::LocalDateTime date) const {
    if (!CooldownRuns()) {
        return std::nullopt;
    }
    // The qualified name picks the base version; an unqualified call would dispatch back to this
    // override and recurse without end.
    return ScheduleLocalNotificationProvider::CreateNotification(date);
}

std::optional<LocalNotificationData> FixedTimeParcelDeliveredLocalNotificationProvider::CreateNotification(
    engine::LocalDateTime date) const {
    if (!NotificationGameState::HaveParcelTimerSlot()) {
        return std::nullopt;
    }
    return ScheduleLocalNotificationProvider::CreateNotification(date);
}

bool FixedTimeRemoveWeedsLocalNotificationProvider::WeedsGrew() {
    const std::optional<engine::LocalDateTime> start = StoredTime("TimeStartGlobalOvergrowth");
    // 59 minutes floor to 0 and do not count, 60 minutes give 1 and do. A start in the future
    // floors to a negative number, so it does not count either.
    return start && std::chrono::floor<std::chrono::hours>(engine::Time::Now() - *start).count() > 0;
}

std::optional<LocalNotificationData> FixedTimeRemoveWeedsLocalNotificationProvider::CreateNotification(
    engine::LocalDateTime date) const {
    if (!WeedsGrew()) {
        return std::nullopt;
    }
    return ScheduleLocalNotificationProvider::CreateNotification(date);
}

}  // namespace Notifications
