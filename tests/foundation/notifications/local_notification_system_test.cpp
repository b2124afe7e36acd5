/*
 * Checks which notifications are planned when the application loses focus, and that they are
 * withdrawn when it returns. Build() sets up a system with four mandatory providers and a schedule
 * of three days. The tests then set the clock, the stored preferences and the game state, take the
 * focus away and read what the desktop service holds. The last test does the same with the simpler
 * NotificationsManager, which sends a fixed list and stores an id under each notification's key.
 */
#include "foundation/notifications/local_notification_system.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/platform/date_text.h"
#include "engine/services/platform_services.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "foundation/notifications/notification_game_state.h"
#include "foundation/notifications/notifications_manager.h"

namespace {

using engine::DateText;
using engine::Preferences;
using namespace Notifications;
using namespace std::chrono_literals;

engine::DesktopLocalNotifications& Device() {
    // The cast is to a reference, so it throws std::bad_cast if the current service is not the
    // desktop one.
    return dynamic_cast<engine::DesktopLocalNotifications&>(
        engine::PlatformServices::Current().notifications());
}

// "title @ fire time #badge" of every notification the device holds, in sending order.
std::vector<std::string> Planned() {
    std::vector<std::string> lines;
    // The list is not sorted here, so a comparison with it also checks the order in which the
    // system sent its notifications.
    for (const auto& sent : Device().pending()) {
        lines.push_back(sent.notification.title + " @ " + DateText::Format(sent.notification.fireTime) +
                        " #" + std::to_string(sent.notification.number));
    }
    return lines;
}

template <class T>
std::shared_ptr<T> Provider(const std::string& title, int hours = 0) {
    auto provider = std::make_shared<T>();
    provider->_title = title;
    provider->_text = title + " text";
    provider->_smallIcon = "small";
    provider->_largeIcon = "large";
    // Only providers derived from the schedule base are given an hour. The branch is dropped at
    // compile time for the others, whose hours argument is ignored.
    if constexpr (std::is_base_of_v<ScheduleLocalNotificationProvider, T>) {
        provider->_timeHours = hours;
    }
    return provider;
}

// The game's answers, set directly by the tests. An empty cooldown stands for a dog house without
// its database, which is not the same as a cooldown of zero.
struct GameState final : INotificationGameState {
    [[nodiscard]] std::optional<int> DogHouseCooldownSeconds() const override { return cooldown; }
    [[nodiscard]] bool HaveParcelTimerSlot() const override { return parcelTimer; }
    std::optional<int> cooldown;
    bool parcelTimer = false;
};

// Stamps the overgrowth's start at every focus loss, as the weed overgrowth does.
class OvergrowthStamp final : public engine::Component {
    void OnApplicationFocus(bool hasFocus) override {
        // Gaining focus leaves the stamp alone, so the stored time is that of the latest focus
        // loss.
        if (!hasFocus) {
            Preferences::SetString("TimeStartGlobalOvergrowth", DateText::Format(engine::Time::Now()));
        }
    }
};

// Installed on 01/15/2026 (the harness's clock, 12:00), with three days of schedule.
class LocalNotificationSystemTest : public engine::test::WorldTest {
  protected:
    // The system gets a pointer to a member of the fixture, so the state has to be installed
    // before Build() and has to stay alive while the system may ask it.
    LocalNotificationSystemTest() { NotificationGameState::Install(&state_); }

    LocalNotificationSystem& Build() {
        auto* system = engine::GameObject::Create("Notifications")->AddComponent<LocalNotificationSystem>();
        auto wake = Provider<AnimalsWakeUpLocalNotificationProvider>("Dogs");
        // Together with the hour left at 0 this makes the wake-up fire 30 minutes after the focus
        // is lost.
        wake->_timeMinutes = 30;
        system->SetMandatoryProviders({wake, Provider<BackInGameLocalNotificationProvider>("Back"),
                                       Provider<BuildingTimerLocalNotificationProvider>("Building"),
                                       Provider<ParcelDeliveredLocalNotificationProvider>("Parcel")});
        // Each inner list is one day, starting with the day after the install: the first falls on
        // 01/16, the second on 01/17 and the third on 01/18. The number given to a provider is its
        // hour on that day.
        system->SetSchedule({
            {{Provider<FixedTimeReturnInGameLocalNotificationProvider>("Day0", 10),
              Provider<ZoneUnlockLocalNotificationProvider>("Zone", 9)}},
            {{Provider<FixedTimeReturnInGameLocalNotificationProvider>("Day1", 18),
              Provider<FixedTimeAnimalsWakeUpLocalNotificationProvider>("House", 8)}},
            {{Provider<FixedTimeParcelDeliveredLocalNotificationProvider>("Parcels", 11),
              Provider<FixedTimeRemoveWeedsLocalNotificationProvider>("Weeds", 9)}},
        });
        // Runs the component's start, which has to come after the providers and the schedule are
        // set.
        Step();
        return *system;
    }
    GameState state_;
};

TEST_F(LocalNotificationSystemTest, PlansTheDaysStillToComeInTimeOrder) {
    struct Case {
        const char* when;
        engine::LocalDateTime now;
        std::vector<std::string> planned;
    };
    // Two days later, at 20:00 on 01/17, Day0 is past and so is Day1 at 18:00, which leaves the
    // parcels of 01/18. "Back" comes 12 hours after the focus loss each time. With the clock
    // before the install date, the days count from the current date instead, so Day0 falls on
    // 01/11. The badge numbers run from 1 through each plan without gaps for providers that were
    // left out.
    const Case cases[] = {
        {"the install day",
         engine::MakeLocalDateTime(2026, 1, 15, 12),
         {"Dogs @ 01/15/2026 12:30:00 #1", "Back @ 01/16/2026 00:00:00 #2", "Day0 @ 01/16/2026 10:00:00 #3",
          "Day1 @ 01/17/2026 18:00:00 #4", "Parcels @ 01/18/2026 11:00:00 #5"}},
        {"two days later",
         engine::MakeLocalDateTime(2026, 1, 17, 20),
         {"Dogs @ 01/17/2026 20:30:00 #1", "Back @ 01/18/2026 08:00:00 #2",
          "Parcels @ 01/18/2026 11:00:00 #3"}},
        {"the schedule's days are over",
         engine::MakeLocalDateTime(2026, 2, 1, 9),
         {"Dogs @ 02/01/2026 09:30:00 #1", "Back @ 02/01/2026 21:00:00 #2"}},
        {"a clock set before the install",
         engine::MakeLocalDateTime(2026, 1, 10, 12),
         {"Dogs @ 01/10/2026 12:30:00 #1", "Back @ 01/11/2026 00:00:00 #2", "Day0 @ 01/11/2026 10:00:00 #3",
          "Day1 @ 01/12/2026 18:00:00 #4", "Parcels @ 01/13/2026 11:00:00 #5"}},
    };
    // Lets the parcel provider of the third day take part. The house and the weeds stay out
    // because no cooldown or overgrowth start is stored.
    state_.parcelTimer = true;
    LocalNotificationSystem& system = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        clock().Set(c.now);
        // Losing focus is what triggers the planning; setting the clock alone plans nothing that
        // this test reads.
        world().SetApplicationFocus(false);
        EXPECT_EQ(Planned(), c.planned);
        world().SetApplicationFocus(true);  // everything shown or pending goes
        EXPECT_TRUE(Device().pending().empty());
    }
    // The install date is stored as a day without its hour, and the clock's jumps in the loop have
    // not moved it.
    EXPECT_EQ(system.installDate(), engine::MakeLocalDateTime(2026, 1, 15));
    EXPECT_TRUE(log().Contains(" --- [Local Notification] Schedule: Day0, Day0 text, 01/16/2026 10:00:00"));
    ASSERT_FALSE(Device().channels().empty());
    EXPECT_EQ(Device().channels()[0].id, "default_channel");
    EXPECT_EQ(Device().channels()[0].name, "Default Channel");
    EXPECT_EQ(Device().channels()[0].description, "Generic notifications");
}

TEST_F(LocalNotificationSystemTest, TheInstallDateIsKeptAcrossRuns) {
    Build();
    // The preferences outlive the restart. The second system, built 48 hours later, must find the
    // stored date and not write its own.
    Restart();
    clock().Advance(48h);
    LocalNotificationSystem& system = Build();
    EXPECT_EQ(system.installDate(), engine::MakeLocalDateTime(2026, 1, 15));
}

TEST_F(LocalNotificationSystemTest, ConditionalDaysFollowTheGamesState) {
    struct Case {
        const char* what;
        std::optional<std::string> cooldownStart;  // text of "DogHouseCooldown"
        std::optional<int> cooldown;               // s
        bool parcelTimer;
        std::optional<std::string> overgrowthStart;
        std::vector<std::string> conditional;  // titles planned beside Day0 and Day1
    };
    // The clock stands at 12:00. A start at 11:58:20 is 100 s ago, less than the 600 s cooldown,
    // so the house is planned; 11:48:20 is 700 s ago, so it is not. The two weed cases lie on
    // either side of one hour.
    const Case cases[] = {
        {"a cooldown with time left", "01/15/2026 11:58:20", 600, false, std::nullopt, {"House"}},
        {"a cooldown run out", "01/15/2026 11:48:20", 600, false, std::nullopt, {}},
        {"a cooldown without its database", "01/15/2026 11:58:20", std::nullopt, false, std::nullopt, {}},
        {"an unreadable cooldown", "yesterday", 600, false, std::nullopt, {}},
        {"a parcel counting down", std::nullopt, std::nullopt, true, std::nullopt, {"Parcels"}},
        {"weeds for 59 minutes", std::nullopt, std::nullopt, false, "01/15/2026 11:01:00", {}},
        {"weeds for 61 minutes", std::nullopt, std::nullopt, false, "01/15/2026 10:59:00", {"Weeds"}},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys persist from case to case, so both are removed before the case sets its own.
        Preferences::DeleteKey("DogHouseCooldown");
        Preferences::DeleteKey("TimeStartGlobalOvergrowth");
        if (c.cooldownStart) {
            Preferences::SetString("DogHouseCooldown", *c.cooldownStart);
        }
        if (c.overgrowthStart) {
            Preferences::SetString("TimeStartGlobalOvergrowth", *c.overgrowthStart);
        }
        state_.cooldown = c.cooldown;
        state_.parcelTimer = c.parcelTimer;
        world().SetApplicationFocus(false);
        std::vector<std::string> conditional;
        for (const auto& sent : Device().pending()) {
            const std::string& title = sent.notification.title;
            // The unconditional titles are skipped, which leaves those that depend on the game
            // state.
            if (title == "House" || title == "Parcels" || title == "Weeds") {
                conditional.push_back(title);
            }
        }
        EXPECT_EQ(conditional, c.conditional);
        world().SetApplicationFocus(true);
    }
    // Text that is no date costs just that notification and leaves a warning that quotes it; the
    // rest of the planning goes on.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "'yesterday'"));
}

TEST_F(LocalNotificationSystemTest, TheWeedsStartIsReadBeforeTheOvergrowthStampsItAgain) {
    // The stamping component is created before the system, so the order of creation does not help
    // the system to read the old value first.
    engine::GameObject::Create("Overgrowth")->AddComponent<OvergrowthStamp>();
    Build();
    // This start is two hours old and so qualifies. If it were read after the stamp, the weeds
    // would be zero minutes old and no notification would be planned.
    Preferences::SetString("TimeStartGlobalOvergrowth", "01/15/2026 10:00:00");
    world().SetApplicationFocus(false);
    bool weeds = false;
    for (const auto& sent : Device().pending()) {
        weeds = weeds || sent.notification.title == "Weeds";
    }
    EXPECT_TRUE(weeds);
    // The new time shows that the stamp did run during the same focus loss, so the check above was
    // a real test of the order.
    EXPECT_EQ(Preferences::GetString("TimeStartGlobalOvergrowth"), "01/15/2026 12:00:00");
}

class NotificationsManagerTest : public engine::test::WorldTest {};

TEST_F(NotificationsManagerTest, TheFirstReturnNotificationReachesTheDeviceAndItsIdIsKept) {
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<NotificationsManager>();
    Notification first;
    first.Title = "Come back";
    first.FireTime = engine::MakeLocalDateTime(2026, 1, 16, 9);
    first.Key = "return_1";
    // The copy keeps the fire time, so the two differ in title and key, and the plan below shows
    // them in list order.
    Notification second = first;
    second.Title = "Miss you";
    second.Key = "return_2";
    manager->notifications = {first, second};
    Step();

    world().SetApplicationFocus(false);
    EXPECT_EQ(Planned(), (std::vector<std::string>{"Come back @ 01/16/2026 09:00:00 #1",
                                                   "Miss you @ 01/16/2026 09:00:00 #2"}));
    EXPECT_EQ(Device().pending()[0].notification.smallIcon, "small_ico");
    EXPECT_EQ(Device().pending()[0].notification.largeIcon, "large_ico");
    EXPECT_TRUE(Device().pending()[0].notification.shouldAutoCancel);
    // The id is the fire time's tick count written as text, so it follows from the date and not
    // from a counter.
    const std::string id = std::to_string(first.FireTime.time_since_epoch().count());
    EXPECT_EQ(Preferences::GetString("return_1"), id);
    EXPECT_TRUE(log().Contains("Notification: Created new return notification with id = " + id +
                               " and date = 01/16/2026 09:00:00"));

    world().SetApplicationFocus(true);
    EXPECT_TRUE(Device().pending().empty());
    // With the log emptied, the checks below see the second focus loss alone: both notifications
    // are sent again, but they are not reported as new, now that their ids are stored.
    log().Clear();
    world().SetApplicationFocus(false);
    EXPECT_EQ(Device().pending().size(), 2u);
    EXPECT_FALSE(log().Contains("Created new return notification"));
}

}  // namespace
