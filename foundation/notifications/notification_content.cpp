/*
 * Turns the JSON data asset into provider objects and ready notifications. Load walks the three
 * lists, MandatoryOf and ScheduleOf choose a class by the entry's name, and ReadTexts and NumberOf
 * fill in its fields. A bad entry costs only itself and a bad number only its value, each with a
 * warning, whereas a missing asset or one that is not an object fails the whole load.
 */
#include "foundation/notifications/notification_content.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace Notifications {
namespace {

using nlohmann::json;

void Warn(const std::string& what) {
    engine::Log::Warning(std::string("Data asset \"") + NotificationContent::kAsset + "\": " + what);
}

// A missing key and a value of another type both read as the empty string, without a warning, so
// callers test for empty and not for absence.
std::string TextOf(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An absent key gives 0 silently. A value such as 19.0 or "19" is present but not an integer, so
// it is logged and gives 0 as well.
int NumberOf(const json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return 0;
    }
    if (!found->is_number_integer()) {
        Warn(std::string("\"") + key + "\" is " + found->dump() + ", not a whole number; 0 used");
        return 0;
    }
    return found->get<int>();
}

void ReadTexts(const json& entry, BaseLocalNotificationProvider& provider) {
    provider._title = TextOf(entry, "title");
    provider._text = TextOf(entry, "text");
    provider._smallIcon = TextOf(entry, "smallIcon");
    provider._largeIcon = TextOf(entry, "largeIcon");
}

std::shared_ptr<MandatoryLocalNotificationProvider> MandatoryOf(const json& entry) {
    // An entry that is not an object gets the empty name, matches no branch and ends in the same
    // warning as an unknown name.
    const std::string name = entry.is_object() ? TextOf(entry, "provider") : "";
    std::shared_ptr<MandatoryLocalNotificationProvider> provider;
    if (name == "AnimalsWakeUp") {
        // The minutes are set while the pointer still has its concrete type; after that the base
        // pointer shares the ownership.
        auto animals = std::make_shared<AnimalsWakeUpLocalNotificationProvider>();
        animals->_timeMinutes = NumberOf(entry, "minutes");
        provider = animals;
    } else if (name == "BackInGame") {
        provider = std::make_shared<BackInGameLocalNotificationProvider>();
    } else if (name == "BuildingTimer") {
        provider = std::make_shared<BuildingTimerLocalNotificationProvider>();
    } else if (name == "ParcelDelivered") {
        provider = std::make_shared<ParcelDeliveredLocalNotificationProvider>();
    } else {
        Warn("the mandatory provider " + entry.dump() + " is unknown; dropped");
        return nullptr;
    }
    ReadTexts(entry, *provider);
    return provider;
}

std::shared_ptr<ScheduleLocalNotificationProvider> ScheduleOf(const json& entry) {
    const std::string name = entry.is_object() ? TextOf(entry, "provider") : "";
    std::shared_ptr<ScheduleLocalNotificationProvider> provider;
    if (name == "FixedTimeReturnInGame") {
        provider = std::make_shared<FixedTimeReturnInGameLocalNotificationProvider>();
    } else if (name == "FixedTimeAnimalsWakeUp") {
        provider = std::make_shared<FixedTimeAnimalsWakeUpLocalNotificationProvider>();
    } else if (name == "FixedTimeParcelDelivered") {
        provider = std::make_shared<FixedTimeParcelDeliveredLocalNotificationProvider>();
    } else if (name == "FixedTimeRemoveWeeds") {
        provider = std::make_shared<FixedTimeRemoveWeedsLocalNotificationProvider>();
    } else if (name == "ZoneUnlock") {
        provider = std::make_shared<ZoneUnlockLocalNotificationProvider>();
    } else {
        Warn("the schedule's provider " + entry.dump() + " is unknown; dropped");
        return nullptr;
    }
    ReadTexts(entry, *provider);
    // The schedule's providers all take their hours through the base class, so one line after the
    // choice serves every branch.
    provider->_timeHours = NumberOf(entry, "hours");
    return provider;
}

}  // namespace

std::optional<NotificationContent> NotificationContent::Load(engine::LocalDateTime now, std::string* error) {
    std::string reason;
    const std::optional<json> asset = engine::Resources::LoadJson(kAsset, &reason);
    if (!asset || !asset->is_object()) {
        // `error` may be null. `reason` is used only when nothing was loaded; an asset of the
        // wrong shape gets its own text.
        if (error != nullptr) {
            *error = std::string(kAsset) + ": " + (asset ? "not a JSON object" : reason);
        }
        return std::nullopt;
    }
    NotificationContent content;
    // The empty array as default makes a missing list the same as an empty one.
    for (const json& entry : asset->value("mandatory", json::array())) {
        if (auto provider = MandatoryOf(entry)) {
            content.mandatory.push_back(std::move(provider));
        }
    }
    for (const json& day : asset->value("schedule", json::array())) {
        // The day is added before its shape is checked, so that a malformed one keeps its place:
        // in [[...], 5, [...]] the third list stays at index 2 and the second day is empty.
        DayNotifications& planned = content.schedule.emplace_back();
        if (!day.is_array()) {
            Warn("a day of the schedule is not a list; it plans nothing");
            continue;
        }
        for (const json& entry : day) {
            if (auto provider = ScheduleOf(entry)) {
                planned.Providers.push_back(std::move(provider));
            }
        }
    }
    for (const json& entry : asset->value("returnNotifications", json::array())) {
        if (!entry.is_object() || TextOf(entry, "key").empty()) {
            Warn("the return notification " + entry.dump() + " has no key; dropped");
            continue;
        }
        Notification notification;
        notification.Title = TextOf(entry, "title");
        notification.Text = TextOf(entry, "text");
        // Assigned only when the asset names an icon; otherwise the defaults "small_ico" and
        // "large_ico" of Notification stay.
        if (const std::string icon = TextOf(entry, "smallIcon"); !icon.empty()) {
            notification.SmallIcon = icon;
        }
        if (const std::string icon = TextOf(entry, "largeIcon"); !icon.empty()) {
            notification.LargeIcon = icon;
        }
        // With 24 the notification is due one day after `now`; without the field it is due at
        // `now` itself.
        notification.FireTime = now + std::chrono::hours(NumberOf(entry, "hoursAfterStart"));
        notification.Key = TextOf(entry, "key");
        content.returnNotifications.push_back(std::move(notification));
    }
    return content;
}

}  // namespace Notifications
