/*
 * Checks which analytics providers an event reaches and in what form it arrives at their services.
 * InvokeEvent with a key addresses the provider of that key, and without one the default
 * providers. The rig sets up the providers, and its accessors show what each service received.
 * Providers are components, so the tests take a world step after creating them and before sending
 * events.
 */
#include "foundation/analytics/analytic_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/world_test.h"
#include "tests/support/analytics_rig.h"

namespace {

using Analytics::AnalyticManager;
using Analytics::CustomEvent;
using Analytics::Property;
using engine::LogLevel;
using engine::ServiceProperties;
using hayloft::testing::AnalyticsRig;

// A default provider under a key of the test's choosing that keeps what it was given.
class RecordingAnalytic final : public Analytics::CustomAnalytic {
  public:
    // AddComponent is given no arguments here, so the key is passed through this static. Each
    // object copies it when it is constructed: set it before adding the component, and later
    // changes leave existing objects alone. The value stays set for tests that run afterwards.
    static inline std::string nextKey = "Recorder";
    [[nodiscard]] std::string analyticName() const override { return key_; }
    [[nodiscard]] bool isActived() const override { return true; }
    [[nodiscard]] bool Use(const CustomEvent& event) override {
        received.push_back(event.eventName);
        // True reports the event as delivered.
        return true;
    }
    std::vector<std::string> received;

  private:
    std::string key_ = nextKey;
};

class AnalyticManagerTest : public engine::test::WorldTest {
  protected:
    // Build and the step run before each test body, so the providers have had their chance to wake
    // before the first event.
    AnalyticManagerTest() {
        rig_.Build();
        Step();
    }
    AnalyticsRig rig_;
};

TEST_F(AnalyticManagerTest, NamedEventReachesOnlyThatProviderAndIsLogged) {
    // Drops what the setup logged, because the lines are compared as a complete list below.
    log().Clear();
    AnalyticManager::InvokeEvent("app_opened", "AppsFlyer");

    ASSERT_EQ(AnalyticsRig::appsFlyer().events().size(), 1u);
    EXPECT_EQ(AnalyticsRig::appsFlyer().events()[0].name, "app_opened");
    // An event sent without properties still arrives with one pair, which also explains the single
    // Property line in the log.
    EXPECT_EQ(AnalyticsRig::appsFlyer().events()[0].values, (ServiceProperties{{"", ""}}));
    EXPECT_TRUE(AnalyticsRig::byteBrew().events().empty());
    EXPECT_TRUE(AnalyticsRig::gameAnalytics().events().empty());

    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log().Entries()) {
        // Searching backwards from position 0 can match only at the start, so this skips the
        // messages that begin with a bracket.
        if (entry.message.rfind("[", 0) != 0) {  // the desktop service's own line aside
            lines.push_back(entry.message);
        }
    }
    const std::string separator(70, '-');
    EXPECT_EQ(lines, (std::vector<std::string>{separator, "Select analytic: AppsFlyerProvider",
                                               "Event: app_opened", "Property(): value = ", separator}));
}

// The same two properties arrive as a list of pairs at AppsFlyer, and at ByteBrew as one string in
// which each pair ends with a semicolon.
TEST_F(AnalyticManagerTest, DefaultEventReachesEachDefaultProviderInItsServicesForm) {
    AnalyticManager::InvokeEvent("tutorial", {Property("step", "4"), Property("step_name", "4")});

    ASSERT_EQ(AnalyticsRig::appsFlyer().events().size(), 1u);
    EXPECT_EQ(AnalyticsRig::appsFlyer().events()[0].values,
              (ServiceProperties{{"step", "4"}, {"step_name", "4"}}));
    ASSERT_EQ(AnalyticsRig::byteBrew().events().size(), 1u);
    EXPECT_EQ(AnalyticsRig::byteBrew().events()[0].name, "tutorial");
    EXPECT_EQ(AnalyticsRig::byteBrew().events()[0].parameters, "step=4;step_name=4;");
    EXPECT_TRUE(AnalyticsRig::gameAnalytics().events().empty());  // not a default provider
}

// The id is the event's name followed by each property's name and value, joined by colons. A
// property without a name adds nothing, not even a colon, so a and 1 give level:a:1 with or
// without one beside them.
TEST_F(AnalyticManagerTest, GameAnalyticsDesignIdSkipsPropertiesWithoutName) {
    struct Case {
        std::vector<Property> properties;
        std::string id;
    };
    const Case cases[] = {
        {{Property("a", "1"), Property("", "")}, "level:a:1"},
        {{Property("", "")}, "level"},
        {{Property("a", "1"), Property("b", "x")}, "level:a:1:b:x"},
    };
    for (const Case& c : cases) {
        AnalyticManager::InvokeEvent("level", c.properties, "GameAnalytic");
        // Guards the calls to back() below. Events pile up over the cases, so the last one belongs
        // to the current case.
        ASSERT_FALSE(AnalyticsRig::gameAnalytics().events().empty());
        EXPECT_EQ(AnalyticsRig::gameAnalytics().events().back().name, c.id);
        EXPECT_EQ(AnalyticsRig::gameAnalytics().events().back().value, 1.0f);
    }
}

// An unknown key does not fall back to the default providers: AppsFlyer is one of them and
// receives nothing. The manager logs both an error for the key and a warning for the event.
TEST_F(AnalyticManagerTest, MissingTargetsDropTheEventWithTheirMessages) {
    AnalyticManager::InvokeEvent("quest", "Nobody");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Not found analytic: Nobody"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "Event(quest) have't analytic. May be must be set default analytics."));
    EXPECT_TRUE(AnalyticsRig::appsFlyer().events().empty());
}

TEST_F(AnalyticManagerTest, SameKeyTwiceGoesToTheFirstAndAGoneProviderIsDropped) {
    RecordingAnalytic::nextKey = "Twin";
    auto* firstObject = engine::GameObject::Create("First");
    auto* first = firstObject->AddComponent<RecordingAnalytic>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<RecordingAnalytic>();
    Step();
    AnalyticManager::InvokeEvent("level", "Twin");
    EXPECT_EQ(first->received, std::vector<std::string>{"level"});
    EXPECT_TRUE(second->received.empty());

    // Its scene gone, the first no longer takes events, and a new object in its slot is not it.
    engine::Destroy(firstObject);
    // The first provider is gone after this step, so its pointer must not be read again; what it
    // received was checked before.
    Step();
    engine::GameObject::Create("Newcomer");
    AnalyticManager::InvokeEvent("level", "Twin");
    AnalyticManager::InvokeEvent("timer");
    // The second provider now answers to the shared key, and the event without a key reaches it
    // too, because it is a default provider.
    EXPECT_EQ(second->received, (std::vector<std::string>{"level", "timer"}));
}

// A new world starts with no providers, even when earlier tests in the same process had set some
// up.
TEST(AnalyticManagerRegistryTest, NoProviderInANewRunDropsEventsWithTheWarning) {
    engine::test::TestWorld world;
    AnalyticManager::InvokeEvent("level");
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning,
                                     "Event(level) have't analytic. May be must be set default analytics."));
}

TEST(AnalyticServicesTest, AServiceNotStartedIsNotReportedAsADelivery) {
    engine::test::TestWorld world;
    // The key is cleared before the step, so that the service already lacks it when it wakes.
    engine::GameObject::Create("Services")->AddComponent<Analytics::AppsFlyerObject>()->key.clear();
    engine::GameObject::Create("AppsFlyerProvider")->AddComponent<Analytics::AppsFlyerAnalytic>();
    world.Step();
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "no developer key is set"));

    AnalyticManager::InvokeEvent("app_opened", "AppsFlyer");
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Warning, "Event(app_opened) not delivered by AppsFlyerProvider"));
    // The block that starts with this line is logged for delivered events only; a failed delivery
    // leaves just the warning.
    EXPECT_FALSE(world.log().Contains("Select analytic:"));
    EXPECT_TRUE(AnalyticsRig::appsFlyer().events().empty());
}

TEST(CustomEventTest, ConstructorsCopyOrReplaceProperties) {
    const CustomEvent base("quest",
                           {Property("status", "start"), Property("level", "1"), Property("status", "x")});
    // The new value replaces both status entries, so the map holds finish once, in the first
    // place, and level is carried over. The base event keeps its own properties.
    const CustomEvent replaced(base, "status", "finish");
    EXPECT_EQ(replaced.eventName, "quest");
    EXPECT_EQ(replaced.PropertyMap(), (ServiceProperties{{"status", "finish"}, {"level", "1"}}));
    EXPECT_EQ(base.properties[0].propertyValue, "start");

    const CustomEvent single("level", "level_number", "3");
    EXPECT_EQ(single.PropertyMap(), (ServiceProperties{{"level_number", "3"}}));
    // A list of properties replaces the old ones completely: only the event's name is carried
    // over, and level_number is gone.
    const CustomEvent renamed(single, {Property("a", "b")});
    EXPECT_EQ(renamed.eventName, "level");
    EXPECT_EQ(renamed.PropertyMap(), (ServiceProperties{{"a", "b"}}));
    // A repeated name keeps its first place and takes the later value.
    EXPECT_EQ(base.PropertyMap(), (ServiceProperties{{"status", "x"}, {"level", "1"}}));
}

}  // namespace
