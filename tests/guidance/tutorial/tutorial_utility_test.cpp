/*
 * Exercises the tutorial's stored progress: completion, the last finished step, the step begun and
 * the puzzle visit. The tests drive static calls and then look at the preference keys behind them,
 * so key names and stored formats are pinned as well as answers. The last test reads the same
 * progress through the service the farm map uses.
 */
#include "guidance/tutorial/tutorial_utility.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/services/tutorial_progress.h"

namespace {

using engine::Preferences;
using MetaWorld::GameStates;
using MetaWorld::TutorialUtility;

class TutorialUtilityTest : public engine::test::WorldTest {};

TEST_F(TutorialUtilityTest, CompletingStampsTheOvergrowthAndTellsListeners) {
    int completions = 0;
    auto listener = TutorialUtility::TutorialComplete().Subscribe([&] { ++completions; });
    EXPECT_FALSE(TutorialUtility::IsTutorialComplete());

    // Passing false must neither call the listener nor write the overgrowth stamp.
    TutorialUtility::SetTutorialComplete(false);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Preferences::HasKey("TimeStartLocalOvergrowth"));

    TutorialUtility::SetTutorialComplete(true);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(TutorialUtility::IsTutorialComplete());
    EXPECT_EQ(Preferences::GetString("TimeStartLocalOvergrowth"), "01/15/2026 12:00:00");
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("CanSpawnLocalOvergrowth", -1), 0);
    Restart();  // written to disk at once
    EXPECT_TRUE(TutorialUtility::IsTutorialComplete());
}

TEST_F(TutorialUtilityTest, RemembersTheLastCompletedStepByName) {
    EXPECT_EQ(TutorialUtility::GetTutorialStateComplete(), GameStates::Tutorial);
    TutorialUtility::SetTutorialTempValue(4);
    TutorialUtility::SetTutorialStateComplete(GameStates::TPlayFirstIngame);
    EXPECT_EQ(Preferences::GetString("tutorial_state"), "TPlayFirstIngame");
    // Saving a step also resets the temporary value, here from 4 to -1.
    EXPECT_EQ(TutorialUtility::GetTutorialTempValue(), -1);

    // A stored name that matches no step falls back to Tutorial and logs a warning with that name.
    Preferences::SetString("tutorial_state", "TNoLongerThere");
    EXPECT_EQ(TutorialUtility::GetTutorialStateComplete(), GameStates::Tutorial);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "TNoLongerThere"));
}

// Asking also records the step, and only the latest one is kept: the second call finds
// TClearThistles, TMerge3 then replaces it, so the fourth answers false again.
TEST_F(TutorialUtilityTest, TellsWhetherAStepWasBegunBefore) {
    EXPECT_FALSE(TutorialUtility::WasExecuted(GameStates::TClearThistles));
    EXPECT_TRUE(TutorialUtility::WasExecuted(GameStates::TClearThistles));
    EXPECT_FALSE(TutorialUtility::WasExecuted(GameStates::TMerge3));
    EXPECT_FALSE(TutorialUtility::WasExecuted(GameStates::TClearThistles));
}

TEST_F(TutorialUtilityTest, APuzzleVisitCountsOnceALevelWasWon) {
    Preferences::SetInt("CurrentLevel", 3);
    // The visit is recorded at level 3, so it counts only once CurrentLevel has moved on to 4, and
    // only for the step it was recorded with.
    TutorialUtility::SetInGameComplete(GameStates::TPlayIngame);
    EXPECT_FALSE(TutorialUtility::GetInGameComplete(GameStates::TPlayIngame));
    Preferences::SetInt("CurrentLevel", 4);
    EXPECT_TRUE(TutorialUtility::GetInGameComplete(GameStates::TPlayIngame));
    EXPECT_FALSE(TutorialUtility::GetInGameComplete(GameStates::TPlayFirstIngame));

    TutorialUtility::RemoveData();
    EXPECT_EQ(Preferences::GetInt("tutorial_ingame_level"), -1);
    EXPECT_EQ(Preferences::GetString("tutorial_ingame_state"), "Tutorial");
    EXPECT_EQ(TutorialUtility::GetTutorialStateComplete(), GameStates::Tutorial);
    EXPECT_FALSE(TutorialUtility::IsTutorialComplete());
}

TEST_F(TutorialUtilityTest, TheFarmMapReadsTheProgressOnceInstalled) {
    MetaWorld::Services::TutorialProgress::Install(&TutorialUtility::ProgressService());
    TutorialUtility::SetTutorialComplete(true);
    EXPECT_TRUE(MetaWorld::Services::TutorialProgress::IsTutorialComplete());
    // With no service installed the answer is false, although completion is still stored.
    MetaWorld::Services::TutorialProgress::Install(nullptr);
    EXPECT_FALSE(MetaWorld::Services::TutorialProgress::IsTutorialComplete());
}

}  // namespace
