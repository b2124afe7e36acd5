// The way from the farm to the puzzle levels and back: the play button saves the farm and enters a
// puzzle level while the player has lives, and a farm start rolls back a level whose reward flow was
// interrupted.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "farm_map/puzzle_handoff/merge_to_in_game_adapter.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/services/lives_store.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::PuzzleToMeta::PuzzleVerifierCore;
using MetaWorld::PuzzleToMeta::PuzzleVerifierState;

class FixedLives final : public MetaWorld::Services::ILivesStore {
  public:
    void Clear() override {}
    [[nodiscard]] int CurrentCountLives() const override { return lives; }
    void AddHeart() override {}
    int lives = 0;
};

class FarmPuzzleHandoffTest : public engine::test::WorldTest {
  protected:
    static MetaWorld::MergeToInGameAdapter& PlayButton() {
        return *engine::FindObjectOfType<MetaWorld::MergeToInGameAdapter>();
    }
    static bool SaveFileExists() {
        return std::filesystem::exists(engine::Application::persistentDataPath() + "/gamedata.bin");
    }

    FixedLives lives;
};

TEST_F(FarmPuzzleHandoffTest, PlayEntersThePuzzleOnlyWithLivesAndSavesTheFarmEitherWay) {
    std::unique_ptr<Farm> farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(MetaWorld::Services::LivesStore::CurrentCountLives(), std::nullopt);  // the farm's own lives

    // Without a lives store the button does nothing but save.
    MetaWorld::Services::LivesStore::Install(nullptr);
    PlayButton().PlayInGame();
    EXPECT_TRUE(SaveFileExists());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No lives store: the puzzle level is not entered"));
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MergeMainScene");

    MetaWorld::Services::LivesStore::Install(&lives);
    std::filesystem::remove(engine::Application::persistentDataPath() + "/gamedata.bin");
    PlayButton().PlayInGame();
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(farm->window->livesMissing, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "lives: 0"));
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MergeMainScene");

    lives.lives = 2;
    PlayButton().PlayInGame();
    PlayButton().PlayInGame();  // pressed again while the switch runs
    EXPECT_EQ(farm->window->livesMissing, 1);
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "SampleScene"; }, 10));
    EXPECT_EQ(lives.lives, 2);
}

TEST_F(FarmPuzzleHandoffTest, AFarmStartRollsBackAnInterruptedRewardBeforeTheFarmReadsIt) {
    CurrencySystemAdapter::Init();
    // Won on level 9 with 30 crystals paid, of which 21 did not fit under their cap and were left for
    // the reward screen; the app closed before it.
    engine::Preferences::SetInt("CurrentLevel", 9);
    engine::Preferences::SetInt("Crystals", 9990);
    PuzzleVerifierCore::SetState(PuzzleVerifierState::Start);
    PuzzleVerifierCore::SetState(PuzzleVerifierState::Won);
    MetaWorld::MergePuzzleUtility::AdvancePuzzleLevel();
    CurrencySystemAdapter::CurrencyEarnInGame(MetaWorld::Currency::Crystals, 30);
    CurrencySystemAdapter::CurrencyEarn(MetaWorld::Currency::Crystals, 30);
    PuzzleVerifierCore::SetState(PuzzleVerifierState::RewardCurrency);
    Restart();

    const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
        hayloft::testing::SavedItem(MetaWorld::ObjectType::CoinsWarehouse, 1, {12, 13})};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(engine::Preferences::GetInt("CurrentLevel", -1), 9);
    EXPECT_EQ(engine::Preferences::GetString("puzzle_verifier_state"), "None");
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 9990);
}

}  // namespace
