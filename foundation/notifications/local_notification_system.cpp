/*
 * Plans the notifications at a focus loss and withdraws them at a focus gain. Awake must run
 * first, since it fixes the install date and supplies a delegate if none was set. Unfocus then
 * gathers mandatory and scheduled notifications into one list, sorts it and passes it to the
 * delegate with each position as index. It does not withdraw earlier ones itself but counts on a
 * Focus in between.
 */
#include "foundation/notifications/local_notification_system.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "foundation/notifications/local_notifications_delegate_android.h"

namespace Notifications {
namespace {

using Days = std::chrono::days;

// The install date is kept as the decimal text of its milliseconds since the local epoch.
std::optional<engine::LocalDateTime> ReadInstallDate(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "123abc" stops before the end and is refused, as are
    // empty text and values too large for the type.
    if (error != std::errc() || last != end || text.empty()) {
        return std::nullopt;
    }
    // Flooring to midnight keeps later differences to other midnights in whole days.
    return std::chrono::floor<Days>(engine::LocalDateTime(std::chrono::milliseconds(value)));
}

engine::Ref<LocalNotificationSystem>& KeptRef() {
    static engine::PerWorld<engine::Ref<LocalNotificationSystem>> kept;
    return *kept;
}

}  // namespace

// An inactive object hides the kept system without giving up its slot, so it is returned again
// once reactivated.
LocalNotificationSystem* LocalNotificationSystem::Kept() {
    LocalNotificationSystem* kept = KeptRef().Get();
    return kept != nullptr && kept->gameObject().activeInHierarchy() ? kept : nullptr;
}

void LocalNotificationSystem::Awake() {
    // The first instance to wake takes the slot; a later one leaves it alone while the first still
    // exists.
    if (KeptRef().Get() == nullptr) {
        KeptRef() = this;
    }
    engine::DontDestroyOnLoad(&gameObject());
    std::optional<engine::LocalDateTime> stored;
    if (engine::Preferences::HasKey(_installDateKey)) {
        const std::string text = engine::Preferences::GetString(_installDateKey);
        stored = ReadInstallDate(text);
        if (!stored) {
            engine::Log::Warning("The install date '" + text + "' cannot be read; today is taken instead");
        }
    }
    if (stored) {
        _installDate = *stored;
    } else {
        // Taken on the first start and also when the stored text is unreadable. It is written back
        // at once, so later starts count from the same day.
        _installDate = std::chrono::floor<Days>(engine::Time::Now());
        engine::Preferences::SetString(_installDateKey,
                                       std::to_string(_installDate.time_since_epoch().count()));
        (void)engine::Preferences::Save();  // a failed save is logged by the store
    }
    // A delegate set before Awake is kept.
    if (_delegate == nullptr) {
        _delegate = std::make_unique<LocalNotificationsDelegateAndroid>();
    }
}

void LocalNotificationSystem::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Focus();
    } else {
        Unfocus();
    }
}

void LocalNotificationSystem::Focus() {
    if (_delegate != nullptr) {
        _delegate->ClearNotifications();
    }
}

void LocalNotificationSystem::Unfocus() {
    if (_delegate == nullptr) {
        return;
    }
    pooled_.clear();
    for (const auto& provider : _mandatoryProviders) {
        if (provider == nullptr) {
            continue;
        }
        if (std::optional<LocalNotificationData> data = provider->CreateNotification()) {
            pooled_.push_back(std::move(*data));
        }
    }

    // Day i of the schedule falls on the install date plus i + 1 days; days already come are
    // skipped. A clock set before the install date plans from the schedule's first day.
    const engine::LocalDateTime today = std::chrono::floor<Days>(engine::Time::Now());
    // The lower bound must come before the cast to size_t: a negative count would become a huge
    // index and skip the whole schedule.
    const auto d = std::max<long long>(0, std::chrono::floor<Days>(today - _installDate).count());
    for (auto i = static_cast<size_t>(d); i < _schedule.size(); ++i) {
        // Entry d falls on tomorrow and each later entry one day further. Two days after the
        // install d is 2, so entry 2 is planned for today + 1, which is install + 3. Once d
        // reaches the schedule's size, only mandatory notifications remain.
        const engine::LocalDateTime date = today + Days(static_cast<long long>(i) - d + 1);
        for (const auto& provider : _schedule[i].Providers) {
            if (provider == nullptr) {
                continue;
            }
            if (std::optional<LocalNotificationData> data = provider->CreateNotification(date)) {
                pooled_.push_back(std::move(*data));
            }
        }
    }

    // Stable, so equal times keep the order of gathering: mandatory ones first, then the
    // schedule's in list order. Sorting must precede the loop below, because the index passed on
    // is the place in time order.
    std::stable_sort(pooled_.begin(), pooled_.end(),
                     [](const LocalNotificationData& a, const LocalNotificationData& b) {
                         return a.FireTime < b.FireTime;
                     });
    for (size_t p = 0; p < pooled_.size(); ++p) {
        const LocalNotificationData& notification = pooled_[p];
        engine::Log::Info(" --- [Local Notification] Schedule: " + notification.Title + ", " +
                          notification.Text + ", " + engine::DateText::Format(notification.FireTime));
        _delegate->ScheduleNotification(static_cast<int>(p), notification);
    }
    // Empties the list but keeps its capacity for the next focus loss.
    pooled_.clear();
}

}  // namespace Notifications
