// The lives: spent when a level is left, refilled one per period of wall-clock time (also while the
// game is away), kept in their data asset across restarts.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/platform/date_text.h"
#include "engine/testing/world_test.h"
#include "puzzle/lives/lives_database.h"

namespace {

using Lives::LivesDatabase;
using std::chrono::seconds;

// Checks the count of lives and the refill period against a clock that the tests move by hand.
// Spending from full starts a period, and the time that has passed is credited when the lives are
// next read, with no frame run in between. The later fixtures write a data asset to disk and build
// the world on its folder, to check what loading accepts.
class LivesDatabaseTest : public engine::test::WorldTest {
  protected:
    // Full lives, a period of `period` seconds.
    static void Full(LivesDatabase& lives, int period) {
        lives.timeAddLive = period;
        lives.defaultCountLives = 5;
        // Comes after the fields, because Clear sets the count back to defaultCountLives.
        lives.Clear();
    }
};

TEST_F(LivesDatabaseTest, TimeAwayCreditsEveryWholePeriodAndKeepsTheRest) {
    struct Case {
        int period;
        int spent;
        int away;      // s since the first spend
        int expected;  // lives after
        int left;      // s to the next life, -1 when full
    };
    // The pairs sit on either side of a boundary. With 3 of 5 spent, 1799 s away still gives 2
    // lives and 1 s to wait, while 1800 s gives 3 lives and a whole new period. In the 90000 s
    // case 50 periods have passed, but only the 2 missing lives are credited.
    const Case cases[] = {
        {1800, 3, 4000, 4, 1400},  // two periods credited, 400 s into the third
        {1800, 3, 1799, 2, 1},    {1800, 3, 1800, 3, 1800},
        {1800, 3, 4500, 4, 900},  // 2.5 periods: two lives, half a period to go
        {1800, 2, 90000, 5, -1},  // never above the maximum
        {60, 5, 59, 0, 1},        {60, 5, 300, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("period " + std::to_string(c.period) + ", away " + std::to_string(c.away));
        // Each case starts from the same noon, whatever the case before added to the clock.
        clock().Set(engine::MakeLocalDateTime(2026, 1, 15, 12, 0, 0));
        LivesDatabase lives;
        Full(lives, c.period);
        lives.SpendLives(c.spent);
        clock().Advance(seconds(c.away));
        EXPECT_EQ(lives.CurrentCountLives(), c.expected);
        // When full, no next life is due, and the stored time must be empty as well.
        if (c.left < 0) {
            EXPECT_FALSE(lives.SecondsToNextLife().has_value());
            EXPECT_TRUE(lives.nextTimeChangeLive.empty());
        } else {
            EXPECT_EQ(lives.SecondsToNextLife(), c.left);
        }
    }
}

TEST_F(LivesDatabaseTest, SpendingFromFullStartsAFreshPeriodAndTheCountNeverGoesBelowZero) {
    LivesDatabase lives;
    Full(lives, 1800);
    clock().Advance(seconds(100000));  // full for a long time: nothing is owed
    lives.SpendLives(1);
    EXPECT_EQ(lives.CurrentCountLives(), 4);
    // Had a period been running all along, 100000 s would be 55 periods and 1000 s, leaving 800 s
    // here instead of 1800.
    EXPECT_EQ(lives.SecondsToNextLife(), 1800);
    // Asks for more than the 4 that are left: the count stops at 0.
    lives.SpendLives(9);
    EXPECT_EQ(lives.CurrentCountLives(), 0);
}

TEST_F(LivesDatabaseTest, AHeartRaisesTheMaximumForGoodAndTheClearGoesBackToTheStart) {
    LivesDatabase lives;
    Full(lives, 1800);
    // Raises the maximum and the count together, from 5 to 6, so the lives are still full.
    lives.AddHeart();
    EXPECT_EQ(lives.maxCountLives, 6);
    EXPECT_EQ(lives.CurrentCountLives(), 6);
    EXPECT_FALSE(lives.SecondsToNextLife().has_value());
    lives.SpendLives(2);
    // 4 lives and 10 more would be 14; the raised maximum holds them at 6.
    lives.AddLives(10);
    EXPECT_EQ(lives.CurrentCountLives(), 6);
    lives.Clear();
    EXPECT_EQ(lives.maxCountLives, 5);
    EXPECT_EQ(lives.currentCountLives, 5);
    // A reset count above the maximum is full: no period runs.
    lives.defaultCountLives = 6;
    lives.Clear();
    EXPECT_TRUE(lives.lastTimeChangeLive.empty());
}

TEST_F(LivesDatabaseTest, TheLivesAndTheirPeriodSurviveARestart) {
    {
        LivesDatabase lives;
        Full(lives, 1800);
        ASSERT_TRUE(lives.SaveTo(harness().dataFolder().string()));
        lives.SpendLives(2);
        // Saves over the file of full lives written just before, so the load below must find the 3
        // that are left.
        ASSERT_TRUE(lives.SaveTo(harness().dataFolder().string()));
    }
    // One period and 200 s: 3 lives become 4, with 1600 s to go.
    clock().Advance(seconds(2000));
    LivesDatabase again;
    again.timeAddLive = 1800;
    ASSERT_EQ(again.LoadFrom(harness().dataFolder().string()),
              Kestrin::ScriptableObjectBase::LoadResult::Loaded);
    EXPECT_EQ(again.CurrentCountLives(), 4);
    EXPECT_EQ(again.SecondsToNextLife(), 1600);
}

TEST_F(LivesDatabaseTest, UnreadableTimesStartANewPeriodInsteadOfFailing) {
    LivesDatabase lives;
    Full(lives, 1800);
    lives.SpendLives(1);
    lives.lastTimeChangeLive = "yesterday";
    EXPECT_EQ(lives.CurrentCountLives(), 4);
    // The count is kept; only the time already waited is lost.
    EXPECT_EQ(lives.SecondsToNextLife(), 1800);
}

class LivesAssetTest : public engine::test::WorldTest {
  protected:
    explicit LivesAssetTest(std::string text) : WorldTest(Options(text)) {}

    // Static because it runs to make the base's argument, before this object's own part exists.
    static engine::test::TestWorldOptions Options(const std::string& text) {
        // The hash of the text names the folder, so fixtures with different assets do not
        // overwrite each other's file.
        const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                           ("lives_asset_" + std::to_string(std::hash<std::string>{}(text)));
        std::filesystem::create_directories(root / "Databases");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the world is built.
        std::ofstream(root / "Databases" / "LivesDatabase.json") << text;
        engine::test::TestWorldOptions options;
        options.dataRoot = root;
        return options;
    }
};

// TEST_F builds its fixture without arguments, so each asset text needs a class of its own.
class LivesAssetZeroPeriodTest : public LivesAssetTest {
  protected:
    LivesAssetZeroPeriodTest() : LivesAssetTest(R"({"maxCountLives": 5, "timeAddLive": 0})") {}
};

TEST_F(LivesAssetZeroPeriodTest, ARefillPeriodOfZeroIsRefusedAtLoadWithAClearError) {
    std::string error;
    EXPECT_EQ(LivesDatabase::LoadAsset(error), nullptr);
    EXPECT_NE(error.find("timeAddLive"), std::string::npos) << error;
    EXPECT_NE(error.find("above 0"), std::string::npos) << error;
}

class LivesAssetGoodTest : public LivesAssetTest {
  protected:
    LivesAssetGoodTest() : LivesAssetTest(R"({"maxCountLives": 5, "timeAddLive": 1800})") {}
};

TEST_F(LivesAssetGoodTest, TheAssetGivesThePeriod) {
    std::string error;
    const auto lives = LivesDatabase::LoadAsset(error);
    ASSERT_NE(lives, nullptr) << error;
    EXPECT_EQ(lives->timeAddLive, 1800);
}

}  // namespace
