// The coins a won level pays into the farm: 5 plus 5 per move left, within the coin warehouse's
// room, the rest kept as residue; paid once however often the page is tapped.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "puzzle/ui/rewarded_coins_in_game.h"
#include "puzzle/ui/ui_info_next_car.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using MetaWorld::Currency;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::MergePuzzleUtility;
using MetaWorld::PuzzleToMeta::PuzzleVerifierCore;
using MetaWorld::PuzzleToMeta::PuzzleVerifierState;

class PuzzlePaybackTest : public engine::test::WorldTest {
  protected:
    // The payout of a level won with `moves` left, over a wallet of `coins` (the warehouse holds 100).
    InGame::RewardedCoinsInGame& Payout(int moves, int coins) {
        farm = Farm::Load(harness());
        EXPECT_NE(farm, nullptr);
        (void)Prototype::CurrencySystem::CurrencySettings::SetCurrency("Coins", coins);
        engine::GameObject* object = engine::GameObject::Create("Payout");
        object->AddComponent<InGame::UIInfoNextCar>()->Init(moves);
        auto* payout = object->AddComponent<InGame::RewardedCoinsInGame>();
        payout->CoinsToAddView();  // as the superb page shows it
        return *payout;
    }

    std::unique_ptr<Farm> farm;
};

TEST_F(PuzzlePaybackTest, TheCoinsFitUnderTheWarehouseOrStayAsResidue) {
    struct Case {
        int moves;
        int coins;
        int added;
        int residue;
    };
    const Case cases[] = {
        {3, 10, 20, 0},   // 5 + 5 x 3
        {0, 10, 5, 0},    // no move left
        {3, 95, 5, 15},   // 95 of 100: 5 fit
        {3, 100, 0, 20},  // full: nothing is added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("moves " + std::to_string(c.moves) + ", wallet " + std::to_string(c.coins));
        InGame::RewardedCoinsInGame& payout = Payout(c.moves, c.coins);
        EXPECT_EQ(payout.Amount(), 5 + 5 * c.moves);
        EXPECT_EQ(payout.StartEffect(), c.added);
        EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), c.coins + c.added);
        EXPECT_EQ(CurrencySystemAdapter::GetLastEarnedValue(Currency::Coins), payout.Amount());
        EXPECT_EQ(CurrencySystemAdapter::GetLastEarnedResidue(Currency::Coins), c.residue);
        EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), PuzzleVerifierState::RewardCurrency);
        // A second tap pays nothing more.
        EXPECT_EQ(payout.StartEffect(), 0);
        EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), c.coins + c.added);
        farm.reset();
        Restart();
    }
}

TEST_F(PuzzlePaybackTest, APaidRewardCutShortIsTakenBackExactlyAtTheNextFarmStart) {
    InGame::RewardedCoinsInGame& payout = Payout(3, 95);
    MergePuzzleUtility::AdvancePuzzleLevel();
    ASSERT_EQ(payout.StartEffect(), 5);
    farm.reset();
    Restart();  // the game ends before the reward's last page
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 95);
    EXPECT_EQ(MergePuzzleUtility::GetPuzzleCurrentLevel(), 1);
    EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), PuzzleVerifierState::None);
}

TEST_F(PuzzlePaybackTest, TheLevelMovesOnAndLoopsFrom45Back30) {
    struct Case {
        int level;
        int looped;
        int nextLevel;
        int nextLooped;
    };
    const Case cases[] = {
        {1, 0, 2, 2},     {44, 44, 45, 45}, {45, 45, 30, 46},
        {30, 46, 31, 47}, {31, 47, 32, 48}, {31, 31, 32, 32},
    };
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", looped " + std::to_string(c.looped));
        engine::Preferences::SetInt("CurrentLevel", c.level);
        engine::Preferences::SetInt("puzzle_looped_level", c.looped);
        MergePuzzleUtility::AdvancePuzzleLevel();
        EXPECT_EQ(MergePuzzleUtility::GetPuzzleCurrentLevel(), c.nextLevel);
        EXPECT_EQ(engine::Preferences::GetInt("puzzle_looped_level", 0), c.nextLooped);
        EXPECT_EQ(MergePuzzleUtility::GetPuzzleCurrentLevelLabel(), std::max(c.nextLevel, c.nextLooped));
        // Put back exactly, as the farm does for a reward cut short.
        ASSERT_TRUE(MergePuzzleUtility::UndoAdvancePuzzleLevel());
        EXPECT_EQ(MergePuzzleUtility::GetPuzzleCurrentLevel(), c.level);
        EXPECT_EQ(engine::Preferences::GetInt("puzzle_looped_level", 0), c.looped);
    }
}

}  // namespace
