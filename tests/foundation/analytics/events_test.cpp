/*
 * Exercises the analytics event builders and compares what two recording services received. The
 * first test calls each builder from a table and checks the event's name, its values and which of
 * the two services got it. The second calls builders that must send nothing, and the third checks
 * the texts that the status and type enums turn into. The first two tests share a fixture whose
 * rig is built, and stepped once, before the body runs.
 */
#include "foundation/analytics/events.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "tests/support/analytics_rig.h"

namespace {

using Analytics::Events;
using engine::Preferences;
using engine::ServiceProperties;
using hayloft::testing::AnalyticsRig;

// The attribution provider takes both the default events and those sent to it by name; the
// analytics service takes the default ones only, which tells the two targets apart.
class EventsTest : public engine::test::WorldTest {
  protected:
    EventsTest() {
        rig_.Build();
        Step();
    }
    AnalyticsRig rig_;
};

TEST_F(EventsTest, EachBuilderSendsItsEventToItsTarget) {
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string name;
        ServiceProperties values;
        bool toDefault;
    };
    const ServiceProperties none{{"", ""}};
    const Case cases[] = {
        {"tutorial", [] { Events::TutorialStep(4); }, "tutorial", {{"step", "4"}, {"step_name", "4"}}, true},
        {"quest start, no level stored",
         [] { Events::QuestStart(5); },
         "quest",
         {{"status", "start"},
          {"quest_number", "5"},
          {"quest_name", "5"},
          {"quest_type", "main"},
          {"level_name", "0"},
          {"level_number", "0"}},
         true},
        {"quest finish at level 7",
         [] {
             // The expected level is the stored one less one, so 7 gives "6", while a level never
             // stored gives "0" and not "-1". The quest start row relies on the key being absent,
             // so it has to stay ahead of this one.
             Preferences::SetInt("CurrentLevel", 7);
             Events::QuestFinish(2);
         },
         "quest",
         {{"status", "finish"},
          {"quest_number", "2"},
          {"quest_name", "2"},
          {"quest_type", "main"},
          {"level_name", "6"},
          {"level_number", "6"}},
         true},
        {"level lost",
         [] { Events::LevelLose(12); },
         "level_winrate",
         {{"level_number", "12"}, {"level_name", "12"}, {"status", "lose"}},
         true},
        {"level", [] { Events::Level(3); }, "level", {{"level_number", "3"}, {"level_name", "3"}}, true},
        {"soft hint",
         [] { Events::SoftTutorialStep("HintFirstOpenShop", 2); },
         "soft_tutorial",
         {{"tutorial_name", "HintFirstOpenShop"}, {"step", "2"}, {"step_name", "2"}},
         true},
        {"timer",
         [] {
             // The builder takes no argument: the minutes come from this stored key, so the value
             // has to be written before the call.
             Preferences::SetInt("AnalyticsTimerService.lastReportedMinutes", 7);
             Events::Timer();
         },
         "timer",
         {{"time", "7"}},
         false},
        {"first open", [] { Events::AppFirstOpen(); }, "first_open", none, false},
        {"app opened", [] { Events::AppOpened(); }, "app_opened", none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one rig and its event lists keep growing, so each row measures against
        // the counts taken just before its own send.
        const size_t attribution = AnalyticsRig::appsFlyer().events().size();
        const size_t analytics = AnalyticsRig::byteBrew().events().size();
        c.send();
        // Stops the test here if nothing was sent: back() would otherwise compare the previous
        // row's event, or read from an empty list in the first row.
        ASSERT_EQ(AnalyticsRig::appsFlyer().events().size(), attribution + 1);
        EXPECT_EQ(AnalyticsRig::appsFlyer().events().back().name, c.name);
        EXPECT_EQ(AnalyticsRig::appsFlyer().events().back().values, c.values);
        // A default event adds one here. One sent by name, such as "timer", must leave the count
        // as it was.
        EXPECT_EQ(AnalyticsRig::byteBrew().events().size(), analytics + (c.toDefault ? 1 : 0));
    }
}

TEST_F(EventsTest, SilentBuildersAndASetUpGameSendNothing) {
    // This flag is what keeps AppFirstOpen silent: without it the table above expects a
    // "first_open" event. It must be stored before the call.
    Preferences::SetInt("start_values_initializer", 1);
    Events::AppFirstOpen();
    Events::IntroWelcome();
    Events::IntroStep(3);
    Events::IntroComplete();
    Events::TutorialWelcome();
    Events::TutorialComplete();
    Events::LevelComplete(4);
    Events::Session_End();
    EXPECT_TRUE(AnalyticsRig::appsFlyer().events().empty());
    EXPECT_TRUE(AnalyticsRig::byteBrew().events().empty());
    // The silence has to be intended: a builder that gave up with a warning or an error would also
    // send nothing.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0u);

    // AppOpened has no once-only rule, so two calls give two events even with the flag stored.
    // They also show that the rig was recording while the lists above stayed empty.
    Events::AppOpened();
    Events::AppOpened();
    EXPECT_EQ(AnalyticsRig::appsFlyer().events().size(), 2u);
}

}  // namespace

namespace {

TEST(EventsNamesTest, EveryStatusAndTypeIsSentByItsMemberName) {
    using namespace Analytics;
    // The expected side is a std::string, so EXPECT_EQ compares the characters. Two const char*
    // values would be compared by address.
    const std::pair<const char*, std::string> cases[] = {
        {ToString(StatusQuest::available), "available"},
        {ToString(StatusQuest::start), "start"},
        {ToString(StatusQuest::complete), "complete"},
        {ToString(StatusQuest::finish), "finish"},
        {ToString(QuestType::main), "main"},
        {ToString(QuestType::daily), "daily"},
        {ToString(QuestType::lte_name), "lte_name"},
        {ToString(StatusWinrate::start), "start"},
        {ToString(StatusWinrate::draw), "draw"},
        {ToString(StatusWinrate::win), "win"},
        {ToString(StatusWinrate::lose), "lose"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(name, expected);
    }
}

}  // namespace
