#include "foundation/analytics/in_game_timer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "foundation/analytics/statistics.h"
#include "tests/support/analytics_rig.h"

namespace {

using Analytics::InGameTimer;
using engine::Preferences;
using hayloft::testing::AnalyticsRig;

constexpr const char* kMinutesKey = "AnalyticsTimerService.lastReportedMinutes";

// The "time" values the timer events carried, in order.
std::vector<std::string> Reported() {
    std::vector<std::string> times;
    for (const engine::RecordedEvent& event : AnalyticsRig::appsFlyer().events()) {
        if (event.name == "timer") {
            times.push_back(event.values.at(0).second);
        }
    }
    return times;
}

class InGameTimerTest : public engine::test::WorldTest {
  protected:
    void Build() {
        rig_.Build();
        timerObject_ = engine::GameObject::Create("Timer");
        timerObject_->AddComponent<InGameTimer>();
        Step(1, 0.0);  // awake and started, no time counted yet
    }
    AnalyticsRig rig_;
    engine::GameObject* timerObject_ = nullptr;
};

TEST_F(InGameTimerTest, ReportsEachOfTheFirstSixtyMinutesOnce) {
    Build();
    Step(2 * 70, 30.0);  // 70 minutes of play in half-minute frames
    std::vector<std::string> expected;
    for (int minute = 1; minute <= 60; ++minute) {
        expected.push_back(std::to_string(minute));
    }
    EXPECT_EQ(Reported(), expected);
    EXPECT_EQ(Preferences::GetInt(kMinutesKey), 60);
    EXPECT_TRUE(
        log().Contains("<color=yellow>ReportMinutes</color> OnMinutePassed minutes = 60 sessionsNum = 0"));
}

TEST(InGameTimerRunTest, GoesOnFromTheStoredTotal) {
    struct Case {
        int stored;
        double frame;  // s, one frame after the start
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {10, 59.0, {}},      // not yet a minute of this run
        {10, 61.0, {"11"}},  // earlier runs' minutes come first
        {60, 600.0, {}},     // the first hour is over for good
        {0, 180.0, {"3"}},   // a stall of three minutes: one event
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::test::TestWorld run;
        Preferences::SetInt(kMinutesKey, c.stored);
        AnalyticsRig rig;
        rig.Build();
        engine::GameObject::Create("Timer")->AddComponent<InGameTimer>();
        run.Step(1, 0.0);
        run.Step(1, c.frame);
        EXPECT_EQ(Reported(), c.reported);
    }
}

TEST_F(InGameTimerTest, TimeInTheBackgroundIsNotCounted) {
    Build();
    Step(1, 50.0);
    world().SetApplicationPause(true);
    world().time().realtimeSinceStartup += 3600.0;  // an hour away: no frames run
    world().SetApplicationPause(false);
    Step(1, 5.0);
    EXPECT_TRUE(Reported().empty());
    Step(1, 5.0);
    EXPECT_EQ(Reported(), std::vector<std::string>{"1"});
}

TEST_F(InGameTimerTest, ATimerMadeAgainInTheSameRunCountsNothingTwice) {
    Build();
    Step(5, 10.0);  // 50 s
    engine::Destroy(timerObject_);
    Step(1, 0.0);
    engine::GameObject::Create("Timer again")->AddComponent<InGameTimer>();
    Step(1, 0.0);
    Step(1, 9.0);  // 59 s in all
    EXPECT_TRUE(Reported().empty());
    Step(1, 2.0);
    EXPECT_EQ(Reported(), std::vector<std::string>{"1"});
}

class StatisticsTest : public engine::test::WorldTest {};

TEST_F(StatisticsTest, StoresTheWholeSecondsOfEachStretchAtTheFocusLoss) {
    engine::GameObject::Create("Statistics")->AddComponent<Analytics::Statistics>();
    Step(5, 0.1);                        // game time: frames of at most 0.1 s count
    world().SetApplicationFocus(false);  // under a second: nothing stored
    EXPECT_FALSE(Preferences::HasKey("seconds_in_game"));

    Step(20, 0.1);
    world().SetApplicationFocus(false);  // no pause since: measured from the creation
    EXPECT_EQ(Preferences::GetInt("seconds_in_game"), 2);

    world().SetApplicationPause(true);
    world().SetApplicationPause(false);
    Step(45, 0.1);
    world().SetApplicationFocus(false);  // from the resume
    EXPECT_EQ(Preferences::GetInt("seconds_in_game"), 4);
}

}  // namespace
