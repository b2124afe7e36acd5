/*
 * Exercises the services reached through PlatformServices::Current() and checks the rules a caller
 * meets: a notification needs a registered channel, and events are refused until their service has
 * started. Two tests cast a service to its desktop class, whose recorded channels, pending
 * notifications and events show what a call did. The fixture's log supplies the warnings, and its
 * restart shows what outlives a run.
 */
#include "engine/services/platform_services.h"

#include <gtest/gtest.h>

#include "engine/services/desktop_analytics_services.h"
#include "engine/testing/world_test.h"

namespace {

using engine::PlatformServices;

class PlatformServicesTest : public engine::test::WorldTest {};

TEST_F(PlatformServicesTest, DesktopNotificationsNeedTheirChannelAndCancelAll) {
    // A cast to a reference throws when the current service is of another class, so the test stops
    // here instead of reading the wrong object.
    auto& notifications =
        dynamic_cast<engine::DesktopLocalNotifications&>(PlatformServices::Current().notifications());
    engine::OutgoingNotification note;
    note.title = "Come back";
    EXPECT_FALSE(notifications.SendNotification(note, "default").has_value());  // as a phone drops it
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no channel default"));

    engine::NotificationChannel channel;
    channel.id = "default";
    channel.name = "Default";
    notifications.RegisterChannel(channel);
    // The id stays the same and only the name changes, so this must update the existing channel; a
    // second entry would make the size 2.
    channel.name = "Renamed";
    notifications.RegisterChannel(channel);
    ASSERT_EQ(notifications.channels().size(), 1u);
    EXPECT_EQ(notifications.channels()[0].name, "Renamed");
    const auto first = notifications.SendNotification(note, "default");
    const auto second = notifications.SendNotification(note, "default");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(notifications.pending().size(), 2u);

    notifications.CancelAllNotifications();
    EXPECT_TRUE(notifications.pending().empty());
}

TEST_F(PlatformServicesTest, ServicesTakeEventsOnlyOnceStartedAndNeverLogKeys) {
    auto& attribution = dynamic_cast<engine::DesktopAttributionService&>(
        PlatformServices::Current().attribution(PlatformServices::AttributionSlot::First));
    EXPECT_FALSE(attribution.TrackEvent("level", {}));
    engine::AttributionConfig config;
    config.appToken = "secret-token-123";
    attribution.Start(config);
    EXPECT_TRUE(attribution.TrackEvent("level", {{"a", "1"}}));
    // The count is 1, not 2: the event refused before Start was dropped, not kept for later.
    EXPECT_EQ(attribution.events().size(), 1u);

    auto& analytics = dynamic_cast<engine::DesktopAnalyticsService&>(PlatformServices::Current().analytics());
    EXPECT_FALSE(analytics.CustomEvent("level", "a=1;"));
    analytics.Initialize();
    EXPECT_TRUE(analytics.CustomEvent("level", "a=1;"));

    auto& ads = PlatformServices::Current().adMediation();
    ads.SetSdkKey("secret-ads-key");
    ads.Initialize({});
    // Token and key both begin with "secret", so one search after both were handed over covers the
    // two.
    EXPECT_FALSE(log().Contains("secret"));
}

TEST_F(PlatformServicesTest, TheDeviceIdStaysTheSameAcrossRuns) {
    const std::string id = PlatformServices::Current().deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 36u);
    // An id made up afresh at each start would differ after this.
    Restart();
    EXPECT_EQ(PlatformServices::Current().deviceUniqueIdentifier(), id);
}

}  // namespace
