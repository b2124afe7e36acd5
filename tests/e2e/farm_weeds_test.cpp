// Weeds growing back on the farm after the tutorial: for the hours away (from the last focus loss)
// and after puzzle play, at the screen centre, and not twice for the same time away.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/platform/date_text.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/services/progress_reset_services.h"
#include "tests/support/farm_scene.h"

namespace {

using engine::Preferences;
using hayloft::testing::Farm;

class FarmWeedsTest : public engine::test::WorldTest {
  protected:
    // A farm after the tutorial, on a save, left by the player `away` ago.
    std::unique_ptr<Farm> Start(std::chrono::minutes away, const char* key = "TimeStartGlobalOvergrowth") {
        if (farm_ == nullptr) {
            farm_ = Farm::FirstLaunch(harness());
            EXPECT_NE(farm_, nullptr);
            EXPECT_TRUE(MetaWorld::Services::ProgressResetServices::SetTutorialComplete(true));
            EXPECT_TRUE(farm_->adapter().SaveGame());
        }
        Preferences::SetString(key, engine::DateText::Format(engine::Time::Now() - away));
        EXPECT_TRUE(Preferences::Save());
        farm_.reset();
        Restart();
        std::unique_ptr<Farm> farm = Farm::Load(harness());
        Step(2);  // the check runs at the end of the first frame
        return farm;
    }

    static int Thistles(const Farm& farm) {
        int count = 0;
        for (const auto* item : farm.Items()) {
            const MetaWorld::GridItem* grid = item->GridItem();
            count += grid != nullptr && !grid->gameObject().IsDestroying() &&
                     grid->ItemType() == MetaWorld::ObjectType::Thistle;
        }
        return count;
    }

    std::unique_ptr<Farm> farm_;
};

TEST_F(FarmWeedsTest, TheHoursAwayGrowWeedsUpToTheCapOnce) {
    struct Case {
        int minutesAway;
        int weeds;
    };
    int before = -1;
    // The first start only gives the count to compare with.
    for (const Case c : {Case{0, 0}, Case{59, 0}, Case{60, 3}, Case{300, 4}}) {
        SCOPED_TRACE(std::to_string(c.minutesAway) + " minutes away");
        std::unique_ptr<Farm> farm = Start(std::chrono::minutes(c.minutesAway));
        ASSERT_NE(farm, nullptr);
        const int now = Thistles(*farm);
        if (before >= 0) {
            EXPECT_EQ(now - before, c.weeds);
        }
        ASSERT_TRUE(farm->adapter().SaveGame());
        before = now;
        farm_ = std::move(farm);
    }
    // The next start, at once: the time away was paid.
    farm_.reset();
    Restart();
    std::unique_ptr<Farm> farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    Step(2);
    EXPECT_EQ(Thistles(*farm), before);
}

TEST_F(FarmWeedsTest, PuzzlePlayGrowsWeedsOnlyAfterTheTimer) {
    // 10 minutes after the last growth: the flag is cleared and nothing grows.
    Preferences::SetInt("CanSpawnLocalOvergrowth", 1);
    std::unique_ptr<Farm> farm = Start(std::chrono::minutes(10), "TimeStartLocalOvergrowth");
    ASSERT_NE(farm, nullptr);
    const int first = Thistles(*farm);
    EXPECT_EQ(Preferences::GetInt("CanSpawnLocalOvergrowth", -1), 0);
    ASSERT_TRUE(farm->adapter().SaveGame());
    farm_ = std::move(farm);

    Preferences::SetInt("CanSpawnLocalOvergrowth", 1);  // a puzzle level was entered
    farm = Start(std::chrono::minutes(25), "TimeStartLocalOvergrowth");
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Thistles(*farm) - first, 3);
    EXPECT_EQ(Preferences::GetString("TimeStartLocalOvergrowth"),
              engine::DateText::Format(engine::Time::Now()));
    EXPECT_EQ(Preferences::GetInt("CanSpawnLocalOvergrowth", -1), 0);
}

TEST_F(FarmWeedsTest, NoWeedsBeforeTheTutorialIsComplete) {
    Preferences::SetString("TimeStartGlobalOvergrowth", "01/01/2020 00:00:00");
    Preferences::SetString("TimeStartLocalOvergrowth", "01/01/2020 00:00:00");
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    Step(2);
    EXPECT_EQ(Thistles(*farm), 3);  // the starter thistles
    EXPECT_FALSE(Preferences::HasKey("TimeStartGlobalOvergrowth"));
    EXPECT_FALSE(Preferences::HasKey("TimeStartLocalOvergrowth"));
}

}  // namespace
