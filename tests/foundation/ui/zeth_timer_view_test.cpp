/*
 * Tests a countdown label, the store that carries countdowns across restarts and the bars that
 * show their progress. A view runs either on game time, which the tests move through the length of
 * a step, or on the wall clock, which stands still until a test advances it. RestartTimer sets the
 * duration, PlayTimer starts it, and the steps after that let the view notice the time and refresh
 * its text. Views marked realtime also keep a record under their index in the preferences.
 * ZethTimerUtils reads, replaces and clears those records and keeps a list of the live views.
 */
#include "foundation/ui/zeth_timer_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/zeth_timer_progress_bar.h"
#include "foundation/ui/zeth_timer_utils.h"
#include "tests/support/world_options.h"

namespace {

using namespace std::chrono_literals;
using Zeth::TimerType;
using Zeth::TimeStyle;
using Zeth::ZethTimerUtils;
using Zeth::ZethTimerView;

struct Counter {
    int count = 0;
};

class ZethTimerViewTest : public engine::test::WorldTest {
  protected:
    // A view with one label, woken; set its mode before it wakes.
    ZethTimerView* MakeView(bool useTimeScale, bool realtime = false, int index = -1) {
        // The mode, the index and the label are set between adding the view and the step that
        // wakes it, so it wakes already configured. The default index of -1 goes with views that
        // keep no record.
        engine::GameObject* object = engine::GameObject::Create("Timer");
        auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
        auto* view = object->AddComponent<ZethTimerView>();
        view->useTimeScale = useTimeScale;
        view->realtime = realtime;
        view->uniqIndex = index;
        view->textComponents.push_back(label);
        Step();
        return view;
    }
};

TEST_F(ZethTimerViewTest, TextFollowsTheLayoutAndStyle) {
    struct Case {
        TimerType type;
        TimeStyle style;
        int seconds;
        const char* text;
    };
    // 3909 s is 1 h 5 min 9 s. Shorter layouts drop the larger units instead of folding them in,
    // so Minutes shows 05:09 and not 65:09. RestOf starts at the largest unit in use and shows at
    // most two: 7230 s is 2 h 0 min 30 s, where the zero minutes are left out and the seconds not
    // shown, leaving the hours with their separator. Hours run past 24, as 90 shows.
    const Case cases[] = {
        {TimerType::Hours, TimeStyle::Classic, 3909, "01:05:09"},
        {TimerType::Hours, TimeStyle::Stylized, 3909, "01h 05m 09s"},
        {TimerType::Minutes, TimeStyle::Classic, 3909, "05:09"},
        {TimerType::Seconds, TimeStyle::Stylized, 3909, "09s"},
        {TimerType::RestOf, TimeStyle::Stylized, 3909, "01h 05m "},
        {TimerType::RestOf, TimeStyle::Stylized, 309, "05m 09s"},
        {TimerType::RestOf, TimeStyle::Stylized, 7230, "02h "},
        {TimerType::RestOf, TimeStyle::Classic, 7230, "02:"},
        {TimerType::Hours, TimeStyle::Classic, 90 * 3600 + 1, "90:00:01"},
    };
    ZethTimerView* view = MakeView(true);
    for (const Case& c : cases) {
        view->timerType = c.type;
        view->timeStyle = c.style;
        // One view serves all cases, so layout and style have to be in place before SetTime writes
        // the text.
        view->SetTime(c.seconds);
        EXPECT_EQ(view->TimerText(), c.text) << c.seconds;
    }
    // A negative part is shown as zero, and single digits are padded to two.
    EXPECT_EQ(ZethTimerView::FormatTime(-4), "00");
    EXPECT_EQ(ZethTimerView::FormatTime(7), "07");
    EXPECT_EQ(ZethTimerView::FormatTime(12), "12");
    EXPECT_EQ(ZethTimerView::GetTimeStyleSeparator(TimeStyle::Stylized, Zeth::TimePart::Day), "d ");
}

TEST_F(ZethTimerViewTest, SetTimeSplitsWholeUnitsExactly) {
    struct Case {
        int seconds;
        double h, m, s;
    };
    // Values on both sides of a full minute and a full hour, where rounding would push a unit up
    // or leave 60 in the one below.
    const Case cases[] = {{59, 0, 0, 59},    {60, 0, 1, 0},   {61, 0, 1, 1},
                          {3599, 0, 59, 59}, {3600, 1, 0, 0}, {3660, 1, 1, 0}};
    ZethTimerView* view = MakeView(true);
    for (const Case& c : cases) {
        view->SetTime(c.seconds);
        EXPECT_EQ(view->CountdownHours(), c.h) << c.seconds;
        EXPECT_EQ(view->CountdownMinutes(), c.m) << c.seconds;
        EXPECT_EQ(view->CountdownSeconds(), c.s) << c.seconds;
        // Putting the three fields together again gives back the seconds that went in.
        EXPECT_EQ(view->TimeLeft(), c.seconds);
    }
}

TEST_F(ZethTimerViewTest, ALabellessViewReadsEmptyAndWhite) {
    auto* view = engine::GameObject::Create("Timer")->AddComponent<ZethTimerView>();
    Step();
    // There is no label to hold the text, so it is dropped and the getters fall back to fixed
    // values.
    view->SetTimerText("x");
    EXPECT_EQ(view->TimerText(), "");
    EXPECT_EQ(view->TimerColor(), engine::Color::white());
}

TEST_F(ZethTimerViewTest, AScaledCountdownBorrowsHoursAndEndsOnce) {
    ZethTimerView* view = MakeView(true);
    Counter local, global;
    auto a = view->LocalTimeOut().Subscribe([&] { ++local.count; });
    // LocalTimeOut belongs to this view, TimeOut to the class, so a listener of the latter hears
    // of other views too.
    auto b = ZethTimerView::TimeOut().Subscribe([&] { ++global.count; });
    view->RestartTimer(3602).PlayTimer();
    // 3602 s is 1:00:02. Taking 2.5 s leaves 3599.5, so the hour is broken up into 59 min 59.5 s,
    // and the text cuts off the half.
    Step(1, 2.5);
    EXPECT_EQ(view->TimerText(), "00:59:59");  // the hour was borrowed, the fraction kept
    EXPECT_NEAR(view->CountdownSeconds(), 59.5, 1e-6);

    // Game time standing still holds it.
    engine::Time::SetTimeScale(0.0f);
    Step(10, 1.0);
    EXPECT_EQ(view->TimerText(), "00:59:59");
    // Has to go back to 1, or the steps below would count nothing either.
    engine::Time::SetTimeScale(1.0f);

    Step(3590, 1.0);  // 3592.5 s spent
    // 3602 - 3592.5 leaves 9.5 s, so the end falls within the next ten steps.
    EXPECT_FALSE(view->IsTimerOut());
    EXPECT_EQ(local.count, 0);
    Step(10, 1.0);
    EXPECT_TRUE(view->IsTimerOut());
    EXPECT_EQ(view->TimerText(), "00:00:00");
    EXPECT_EQ(local.count, 1);
    EXPECT_EQ(global.count, 1);

    // Timed out, it neither steps nor plays again until restarted.
    view->PlayTimer();
    Step(5, 1.0);
    EXPECT_EQ(local.count, 1);
    view->RestartTimer(2).PlayTimer();
    // Runs three seconds past the end, and the event still comes once for this run.
    Step(5, 1.0);
    EXPECT_EQ(local.count, 2);
}

TEST_F(ZethTimerViewTest, AWallClockCountdownCountsWholeDays) {
    ZethTimerView* view = MakeView(false);
    Counter local;
    auto a = view->LocalTimeOut().Subscribe([&] { ++local.count; });
    // Two days and 30 s make 172830 s; without days in the text they appear as 48 hours.
    view->RestartTimer(2 * 86400 + 30).PlayTimer();
    Step(3);
    EXPECT_EQ(view->TimerText(), "48:00:30");
    EXPECT_FALSE(view->IsTimerOut());

    clock().Advance(24h);  // exactly one day left and a half minute
    // Advancing the clock does not itself update the view; the steps let it read the new time.
    Step(3);
    EXPECT_EQ(view->TimerText(), "24:00:30");
    EXPECT_EQ(local.count, 0);
    EXPECT_EQ(view->TimeCurrent(), 86430);  // what is left
    EXPECT_EQ(view->TimeLeft(), 172830);    // the fields: the whole duration
    // What is left comes first and the whole duration second, the order in which the progress bars
    // take them.
    EXPECT_EQ(view->GetProgress(), std::make_pair(86430.0f, 172830.0f));

    // Lands exactly on the end: nothing left already counts as timed out.
    clock().Advance(86430s);
    Step(3);
    EXPECT_EQ(local.count, 1);
    EXPECT_TRUE(view->IsTimerOut());
    EXPECT_EQ(view->TimeCurrent(), 0);
    EXPECT_EQ(view->TimeLeft(), 172830);
    EXPECT_EQ(view->TimerText(), "00:00:00");
}

// The low-time style reads the countdown fields: a scaled view's count down, a wall-clock view's hold
// its duration, so only a wall-clock view that short turns low, and from its start.
TEST_F(ZethTimerViewTest, LowTimeStyleReadsTheCountdownFields) {
    struct Case {
        const char* name;
        bool scaled;
        int seconds;
        double after;  // s of game time and of the clock
        // Starting from -1 tells a view that raised no LowTime from one that did, since the
        // seconds passed are not negative here.
        int low;       // the last LowTime argument; -1: none
    };
    // 55.9 instead of 56 leaves a tenth of a second for the three frames stepped beforehand, so
    // just over 4 s remain and the argument is 4. The wall-clock minute stays at 60 in its fields
    // and so does not turn low even with 4 s left, while a duration of 4 s is low at once and one
    // of 6 s is not.
    const Case cases[] = {
        {"scaled, a minute, at its start", true, 60, 0.0, -1},
        {"scaled, a minute, 4 s left", true, 60, 55.9, 4},
        {"wall clock, a minute, 4 s left", false, 60, 56.0, -1},
        {"wall clock, 4 s, at its start", false, 4, 0.0, 4},
        {"wall clock, 6 s, at its start", false, 6, 0.0, -1},
    };
    for (const Case& c : cases) {
        ZethTimerView* view = MakeView(c.scaled);
        view->useLowStyle = true;
        int lastLow = -1;
        auto low = view->LowTime().Subscribe([&](int seconds) { lastLow = seconds; });
        view->RestartTimer(c.seconds).PlayTimer();
        Step(3);
        if (c.after > 0.0) {
            // Game time and clock move by the same amount, so one table serves both kinds of view.
            clock().Advance(std::chrono::milliseconds(static_cast<long long>(c.after * 1000.0)));
            Step(1, c.after);
        }
        EXPECT_EQ(lastLow, c.low) << c.name;
        // The colour has to change in exactly the cases where the event came.
        EXPECT_EQ(view->TimerColor() == view->lowTimeColor, c.low >= 0) << c.name;
        engine::Destroy(&view->gameObject());
        Step();
    }
}

TEST_F(ZethTimerViewTest, FreezingHoldsTheCountdownAndMovesItsEnd) {
    ZethTimerView* view = MakeView(false);
    view->freezeColor = engine::Color::black();
    view->RestartTimer(100).PlayTimer();
    Step(3);
    // The freeze lasts one second of game time, although the countdown itself follows the clock.
    view->FreezeTime(1.0f);
    EXPECT_EQ(view->TimerColor(), engine::Color::black());
    EXPECT_FALSE(view->IsRunning());
    RunFor(1.1);
    EXPECT_TRUE(view->IsRunning());
    EXPECT_EQ(view->TimerColor(), view->defaultColor);
    // 100 s plus the second spent frozen.
    EXPECT_EQ(view->TimeCurrent(), 101);  // the fixed clock stood; the end moved a second on
}

TEST_F(ZethTimerViewTest, ARealtimeCountdownResumesAfterARestart) {
    ZethTimerView* view = MakeView(false, true, 3);
    // The start is stamped 12:00:01 while the clock reads 12:00:00, so 601 s are left at first.
    view->RestartTimer(600).PlayTimer();
    Step(3);
    EXPECT_EQ(view->TimerText(), "00:10:01");  // counted from the stamped start, a second ahead
    Restart();                                 // quitting saves it
    EXPECT_EQ(engine::Preferences::GetString("realtime_timers"),
              R"({"timersData":[{"timerIndex":3,"startDateTimeStr":"01/15/2026 12:00:01","timerSeconds":600,)"
              R"("dataIsReady":true}]})");

    clock().Advance(5min);
    ZethTimerView* again = MakeView(false, true, 3);
    // No RestartTimer here: duration and start come from the saved record. The end is 12:00:01
    // plus 600 s, or 12:10:01, and at 12:05:00 that leaves 301 s.
    again->PlayTimer();
    Step(3);
    EXPECT_EQ(again->TimerText(), "00:05:01");

    // A start long past ends on the first step.
    Counter local;
    auto a = again->LocalTimeOut().Subscribe([&] { ++local.count; });
    // Now 13:05:00, well past the end, and three steps still raise the event once.
    clock().Advance(1h);
    Step(3);
    EXPECT_EQ(local.count, 1);
}

TEST_F(ZethTimerViewTest, AnUnreadableStartCountsFromNow) {
    // The stamp is written month first, so neither month 31 nor hour 99 can be read. The 90 s
    // beside it are still used.
    engine::Preferences::SetString(
        "realtime_timers",
        R"({"timersData":[{"timerIndex":1,"startDateTimeStr":"31/31/2026 99:00:00","timerSeconds":90,"dataIsReady":true}]})");
    ZethTimerView* view = MakeView(false, true, 1);
    view->PlayTimer();
    Step(3);
    // Exactly the duration, without the extra second a stamped start brings.
    EXPECT_EQ(view->TimerText(), "00:01:30");
    EXPECT_TRUE(log().Contains("unreadable start"));
}

class ZethTimerUtilsTest : public engine::test::WorldTest {};

TEST_F(ZethTimerUtilsTest, SavingAnIndexTwiceKeepsOneRecordInItsPlace) {
    ZethTimerUtils::SetValue({4, "01/15/2026 12:00:00", 10, true});
    ZethTimerUtils::SetValue({7, "", 20, false});
    // Index 4 comes again with new values: its record is overwritten where it stands, ahead of 7,
    // not added at the end.
    ZethTimerUtils::SetValue({4, "01/15/2026 13:00:00", 30, true});
    EXPECT_EQ(
        engine::Preferences::GetString("realtime_timers"),
        R"({"timersData":[{"timerIndex":4,"startDateTimeStr":"01/15/2026 13:00:00","timerSeconds":30,)"
        R"("dataIsReady":true},{"timerIndex":7,"startDateTimeStr":"","timerSeconds":20,"dataIsReady":false}]})");
    ASSERT_TRUE(ZethTimerUtils::GetValue(7).has_value());
    EXPECT_EQ(ZethTimerUtils::GetValue(7)->timerSeconds, 20);
    EXPECT_FALSE(ZethTimerUtils::GetValue(5).has_value());

    // Text that is not JSON reads as having no records, with a log entry in place of a failure.
    engine::Preferences::SetString("realtime_timers", "{not json");
    EXPECT_FALSE(ZethTimerUtils::GetValue(4).has_value());
    EXPECT_TRUE(log().Contains("cannot be read"));
}

TEST_F(ZethTimerUtilsTest, RemovingAllTimersStopsTheLiveViewsAndSkipsTheGoneOnes) {
    // Woken by the step below and destroyed later, so the registry has met it before it goes.
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<ZethTimerView>();
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* live = engine::GameObject::Create("Live")->AddComponent<ZethTimerView>();
    live->useTimeScale = true;
    live->textComponents.push_back(label);
    Step();
    live->RestartTimer(50).PlayTimer();
    ZethTimerUtils::SetValue({2, "01/15/2026 12:00:00", 10, true});
    engine::Destroy(&gone->gameObject());
    Step();
    // A new object may take the gone one's slot; the registry must not mistake it.
    engine::GameObject::Create("Other")->AddComponent<engine::Text>();

    ZethTimerUtils::RemoveAllTimers();
    // Of the two views created, the live one alone remains listed.
    EXPECT_EQ(ZethTimerUtils::Views().size(), 1u);
    EXPECT_FALSE(live->IsRunning());
    EXPECT_EQ(live->TimeLeft(), 0);
    // Removing the timers also resets what is on screen, not just the stored records.
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_EQ(engine::Preferences::GetString("realtime_timers", "missing"), "");
}

TEST_F(ZethTimerUtilsTest, RemovedRecordsDoNotComeBackWhenTheOldViewsGo) {
    auto* old = engine::GameObject::Create("Parcel")->AddComponent<ZethTimerView>();
    old->realtime = true;
    old->uniqIndex = 5;
    Step();
    old->RestartTimer(600).PlayTimer();
    // Losing focus is one of the moments at which a running realtime view saves its record.
    world().SetApplicationFocus(false);  // saved
    world().SetApplicationFocus(true);
    ASSERT_TRUE(ZethTimerUtils::GetValue(5).has_value());

    ZethTimerUtils::RemoveAllTimers();
    // Both ways of saving are tried after the reset, loss of focus and then disabling; neither may
    // write the old record back.
    world().SetApplicationFocus(false);   // the old scene still runs a moment
    engine::Destroy(&old->gameObject());  // then its views go, each disabled
    Step();
    EXPECT_EQ(engine::Preferences::GetString("realtime_timers", "missing"), "");

    // A view played after the reset keeps its record again.
    auto* fresh = engine::GameObject::Create("Parcel")->AddComponent<ZethTimerView>();
    fresh->realtime = true;
    fresh->uniqIndex = 5;
    Step();
    // Waking alone writes no record; playing is what entitles the view to one.
    EXPECT_FALSE(ZethTimerUtils::GetValue(5).has_value());
    fresh->RestartTimer(60).PlayTimer();
    // No focus change this time: going away is enough to save the record.
    engine::Destroy(&fresh->gameObject());
    Step();
    ASSERT_TRUE(ZethTimerUtils::GetValue(5).has_value());
    EXPECT_EQ(ZethTimerUtils::GetValue(5)->timerSeconds, 60);
}

TEST(ZethTimerProgressBarTest, BarsFillAsTheTimeRunsOut) {
    // Without a fixture the world is made here, before the first object, and lasts to the end of
    // the test.
    engine::test::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Bar");
    auto* image = object->AddComponent<engine::Image>();
    auto* slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
    auto* fill = object->AddComponent<Zeth::ZethTimerProgressBarFillImage>();
    auto* bar = slider->gameObject().AddComponent<Zeth::ZethTimerProgressBarSlider>();
    fill->fillImageProgress = image;
    bar->sliderProgress = slider;
    struct Case {
        float current, total, fill;
    };
    // The fill is the share already spent: (120 - 30) / 120 = 0.75. A total of zero gives a full
    // bar instead of a division by zero.
    for (const Case& c : {Case{30, 120, 0.75f}, Case{120, 120, 0.0f}, Case{0, 0, 1.0f}}) {
        fill->UpdateView({c.current, c.total});
        bar->UpdateView({c.current, c.total});
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.current << "/" << c.total;
        EXPECT_FLOAT_EQ(slider->maxValue(), c.total);
        // The slider keeps plain seconds, 90 out of 120 in the first case, where the image takes a
        // share from 0 to 1.
        EXPECT_FLOAT_EQ(slider->value(), c.total - c.current);
    }
}

}  // namespace
