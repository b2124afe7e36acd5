/*
 * Plays a puzzle win up to a chosen state, as if the app had closed there, and checks what
 * RestoreLevel puts back. The state, the level and the loop count lie in Preferences under string
 * keys and the balances in the currency system; the tests set and read them around the calls. A
 * restore depends on what was kept and recorded during the win, so the order of the steps in a win
 * matters. Later tests reach the same code through the components of the farm and puzzle scenes.
 */
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "farm_map/puzzle_handoff/puzzle_to_meta_verifier.h"
#include "farm_map/puzzle_handoff/puzzle_verifier.h"
#include "farm_map/services/puzzle_game_events.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld::PuzzleToMeta {
namespace {

using Facade = CurrencySystemAdapter;
using Prototype::CurrencySystem::CurrencySettings;
using State = PuzzleVerifierState;

// The currencies ready and a data-asset store whose coin warehouse holds 100.
class PuzzleVerifierCoreTest : public engine::test::WorldTest {
  protected:
    // The store is given pointers to the fixture's own warehouses, not copies, so both work on the
    // same object. The frame at the end lets the new component start before a test body runs.
    PuzzleVerifierCoreTest() {
        Facade::Init();
        warehouses.Add();
        warehouses.warehouses.back().name = WarehouseNames::CoinsWarehouse;
        auto* store = engine::GameObject::Create("PersistableSO")->AddComponent<Kestrin::PersistableSO>();
        store->objectsToPersist = {&warehouses};
        store->warehousesDatabase = &warehouses;
        Step();
    }

    static void SetLevel(int level, int looped) {
        engine::Preferences::SetInt("CurrentLevel", level);
        engine::Preferences::SetInt("puzzle_looped_level", looped);
    }
    // The default of -1 tells a missing key from a stored 0, which is an ordinary loop count in
    // these tests.
    static int Level() { return engine::Preferences::GetInt("CurrentLevel", -1); }
    static int Looped() { return engine::Preferences::GetInt("puzzle_looped_level", -1); }
    // The default is no state's name, so a missing key cannot pass for a stored "None";
    // GetLevelState reads both as None.
    static std::string StoredState() {
        return engine::Preferences::GetString("puzzle_verifier_state", "<absent>");
    }

    // A won level as the puzzle plays it out: the level moves on, the pay is recorded and credited
    // under the caps, and the state reaches `state`.
    static void WinAndPay(int coins, int crystals, State state) {
        // Start and Won come before the level moves on, because a new level drops the one kept
        // from the last win. Set after AdvancePuzzleLevel, they could drop the level that the
        // restore needs.
        PuzzleVerifierCore::SetState(State::Start);
        PuzzleVerifierCore::SetState(State::Won);
        MergePuzzleUtility::AdvancePuzzleLevel();
        // These two calls only record the pay and leave the balance alone; the two after them
        // credit it. A restore needs the recorded figures to know what to take back.
        Facade::CurrencyEarnInGame(Currency::Coins, coins);
        Facade::CurrencyEarnInGame(Currency::Crystals, crystals);
        Facade::CurrencyEarn(Currency::Coins, coins);
        Facade::CurrencyEarn(Currency::Crystals, crystals);
        PuzzleVerifierCore::SetState(state);
    }

    Warehouses::WarehousesDatabase warehouses;
};

TEST_F(PuzzleVerifierCoreTest, TheStateIsStoredByMemberNameAndReadBack) {
    EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), State::None);  // first launch: no key
    for (State state : {State::Start, State::Won, State::Lost, State::RewardCurrency, State::RewardSelectable,
                        State::Complete, State::None}) {
        PuzzleVerifierCore::SetState(state);
        EXPECT_EQ(StoredState(), ToString(state));
        EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), state);
        EXPECT_EQ(PuzzleVerifierCore::IsLevelComplete(), state == State::Complete);
    }
    // Setting None writes the word and does not delete the key.
    EXPECT_EQ(StoredState(), "None");

    // An unknown name reads as None and is logged as an error. None is a state in which a restore
    // changes nothing, so a damaged value costs the player neither level nor currency.
    engine::Preferences::SetString("puzzle_verifier_state", "Winning");
    EXPECT_EQ(PuzzleVerifierCore::GetLevelState(), State::None);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The puzzle state \"Winning\" is unknown"));
}

TEST_F(PuzzleVerifierCoreTest, NothingPendingStartedOrLostChangesNothing) {
    SetLevel(7, 0);
    CurrencySettings::SetCurrency("Coins", 40);
    // Recorded but not credited: taking these 25 back would leave 15 of the 40 coins.
    Facade::CurrencyEarnInGame(Currency::Coins, 25);
    // The empty optional stands for the first launch and has to come first, since the later cases
    // write the key. `before` is then "<absent>", which also shows that a restore does not create
    // the key.
    for (std::optional<State> state : {std::optional<State>{}, std::optional(State::None),
                                       std::optional(State::Start), std::optional(State::Lost)}) {
        if (state) {
            PuzzleVerifierCore::SetState(*state);
        }
        const std::string before = StoredState();
        EXPECT_FALSE(PuzzleVerifierCore::RestoreLevel());
        EXPECT_EQ(StoredState(), before);
        EXPECT_EQ(Level(), 7);
        EXPECT_EQ(Facade::CoinsGet(), 40);
    }
}

TEST_F(PuzzleVerifierCoreTest, AWonLevelGoesBackWithoutTakingCurrency) {
    SetLevel(7, 0);
    CurrencySettings::SetCurrency("Coins", 40);
    WinAndPay(25, 10, State::Won);
    EXPECT_EQ(Level(), 8);

    EXPECT_TRUE(PuzzleVerifierCore::RestoreLevel());
    EXPECT_EQ(StoredState(), "None");
    EXPECT_EQ(Level(), 7);
    // The pay stays although it was credited, 40 + 25 = 65, because the state is still Won.
    // Currency is taken back from the reward states and from Complete.
    EXPECT_EQ(Facade::CoinsGet(), 65);
    EXPECT_EQ(Facade::CrystalsGet(), 10);
}

TEST_F(PuzzleVerifierCoreTest, AWinWhoseLevelHadNotMovedOnKeepsTheLevel) {
    // The app closed on the win panel before the level moved on: the level just won is still next.
    SetLevel(7, 0);
    PuzzleVerifierCore::SetState(State::Start);
    PuzzleVerifierCore::SetState(State::Won);
    // The result tells that a pending win was cleared, not that the level changed.
    EXPECT_TRUE(PuzzleVerifierCore::RestoreLevel());
    EXPECT_EQ(StoredState(), "None");
    EXPECT_EQ(Level(), 7);
}

// The old loop count cannot be found by subtracting one: level 30 with a count of 2 becomes 31
// with 31 and must return to 2. After level 45 comes 30, so the old level cannot be had that way
// either. Both values have to be kept at the win.
TEST_F(PuzzleVerifierCoreTest, TheLevelAndLoopCountGoBackExactlyAcrossTheLoop) {
    struct Case {
        int level, looped;
        int advancedLevel, advancedLooped;
    };
    // The loop count follows the level on the first pass and counts on through the repeats.
    for (const Case& c : {Case{44, 0, 45, 45}, Case{45, 0, 30, 1}, Case{45, 3, 30, 4}, Case{30, 2, 31, 31},
                          Case{31, 47, 32, 48}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level, c.looped);
        WinAndPay(0, 0, State::RewardCurrency);
        EXPECT_EQ(Level(), c.advancedLevel);
        EXPECT_EQ(Looped(), c.advancedLooped);
        EXPECT_TRUE(PuzzleVerifierCore::RestoreLevel());
        EXPECT_EQ(Level(), c.level);
        EXPECT_EQ(Looped(), c.looped);
        // The kept level must be gone after the restore, or a later one could go back to it again.
        EXPECT_FALSE(MergePuzzleUtility::GetLevelBeforeWin());
    }
}

TEST_F(PuzzleVerifierCoreTest, AnInterruptedRewardTakesBackWhatWasCreditedBelowTheCaps) {
    struct Case {
        State state;
        int coinsBefore, crystalsBefore;
        int coinsEarned, crystalsEarned;
        int coinsAfter, crystalsAfter;
    };
    // In the first row, taking back the full 25 from the capped 100 would leave 75, less than
    // before the win. In the second, both currencies go back in one restore, the coins from 35 to
    // 10.
    const std::vector<Case> cases = {
        // 25 coins of which 5 did not fit under the cap of 100: 20 go back.
        {State::RewardCurrency, 80, 50, 25, 0, 80, 50},
        {State::RewardSelectable, 10, 50, 25, 30, 10, 50},
        // Called directly on a finished flow it rolls back as well.
        {State::Complete, 10, 50, 0, 30, 10, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        // The cases share one world, so the level and both balances are set anew each time.
        SetLevel(12, 0);
        CurrencySettings::SetCurrency("Coins", c.coinsBefore);
        CurrencySettings::SetCurrency("Crystals", c.crystalsBefore);
        WinAndPay(c.coinsEarned, c.crystalsEarned, c.state);
        EXPECT_TRUE(PuzzleVerifierCore::RestoreLevel());
        EXPECT_EQ(Level(), 12);
        EXPECT_EQ(StoredState(), "None");
        EXPECT_EQ(Facade::CoinsGet(), c.coinsAfter);
        EXPECT_EQ(Facade::CrystalsGet(), c.crystalsAfter);
    }
}

TEST_F(PuzzleVerifierCoreTest, ARewardPartlySpentIsTakenBackAsFarAsTheBalanceGoes) {
    SetLevel(3, 0);
    CurrencySettings::SetCurrency("Crystals", 5);
    WinAndPay(0, 40, State::RewardCurrency);
    ASSERT_TRUE(Facade::CrystalsSpend(30));  // spent before the app closed: 15 left of the 45

    EXPECT_TRUE(PuzzleVerifierCore::RestoreLevel());
    // Of the 40 only 15 can be taken, so the balance stops at 0 and the restore still succeeds.
    // The 5 crystals owned before the win go as well.
    EXPECT_EQ(Facade::CrystalsGet(), 0);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning,
                       "The interrupted puzzle reward of 40 Crystals is taken back only in part: 15"));
}

TEST_F(PuzzleVerifierCoreTest, ANewLevelForgetsTheLevelKeptFromTheLastWin) {
    SetLevel(7, 0);
    MergePuzzleUtility::AdvancePuzzleLevel();
    PuzzleVerifierCore::SetState(State::Complete);
    // The first win moved the level from 7 to 8 and kept 7. If 7 were still kept now, the restore
    // would throw the player back behind a level whose flow was complete.
    PuzzleVerifierCore::SetState(State::Start);
    PuzzleVerifierCore::SetState(State::Won);  // the next level won, the app closed on its panel
    EXPECT_TRUE(PuzzleVerifierCore::RestoreLevel());
    EXPECT_EQ(Level(), 8);
}

// RestoreLevel called directly rolls back a Complete state too, so leaving a finished flow alone
// is up to the component. Without its check the level would return to 7 on each visit to the farm
// after a win.
TEST_F(PuzzleVerifierCoreTest, TheFarmRollsBackAsItsSceneIsCreatedUnlessTheFlowFinished) {
    for (State state : {State::Won, State::Complete}) {
        SCOPED_TRACE(ToString(state));
        SetLevel(7, 0);
        WinAndPay(0, 0, state);
        auto* object = engine::GameObject::Create("PuzzleToMetaVerifier");
        object->AddComponent<PuzzleToMetaVerifier>();
        Step();
        EXPECT_EQ(Level(), state == State::Complete ? 8 : 7);
        EXPECT_EQ(StoredState(), state == State::Complete ? "Complete" : "None");
        // The verifier goes before the next case, which then has only its own.
        engine::Destroy(object);
        Step();
    }
}

TEST_F(PuzzleVerifierCoreTest, ThePuzzleSceneRecordsTheLevelsCourseWhileEnabled) {
    using Services::PanelsNames;
    using Services::PuzzleGameEvents;
    auto* verifier =
        engine::GameObject::Create("PuzzleVerifier")->AddComponent<MetaGame::PuzzleToMeta::PuzzleVerifier>();
    // The verifier needs a frame to come up before the first event is raised.
    Step();
    PuzzleGameEvents::RaiseStartGame();
    EXPECT_EQ(StoredState(), "Start");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "<color=red>PuzzleVerifier: Start game</color>"));
    PuzzleGameEvents::RaiseShowPanel(PanelsNames::Win);
    EXPECT_EQ(StoredState(), "Won");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "<color=red>PuzzleVerifier:</color> Show 'Win'"));
    // A panel that is neither Win nor Lose must not touch the state: a player opening the settings
    // on a won level would otherwise lose the record of the win.
    PuzzleGameEvents::RaiseShowPanel(PanelsNames::Settings);
    EXPECT_EQ(StoredState(), "Won");
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning, "<color=red>PuzzleVerifier: unidentified state!</color>"));
    PuzzleGameEvents::RaiseShowPanel(PanelsNames::Lose);
    EXPECT_EQ(StoredState(), "Lost");

    // Once disabled the verifier no longer reacts, so the start raised next leaves "Lost" in
    // place.
    verifier->SetEnabled(false);
    PuzzleGameEvents::RaiseStartGame();
    EXPECT_EQ(StoredState(), "Lost");
}

TEST(MergePuzzleUtility, TheLabelShowsTheLargerOfLevelAndLoopCount) {
    struct Case {
        std::optional<int> level, looped;
        int label;
    };
    for (const Case& c : {Case{7, 12, 12}, Case{12, 7, 12}, Case{{}, {}, 1}, Case{{}, 4, 4}}) {
        // A world for each case keeps an unset value truly missing; the third case would otherwise
        // find the 12 and 7 of the second.
        engine::test::TestWorld world;
        if (c.level) {
            MergePuzzleUtility::SetPuzzleCurrentLevel(*c.level);
        }
        if (c.looped) {
            engine::Preferences::SetInt("puzzle_looped_level", *c.looped);
        }
        // With neither value stored the label falls back to 1, and a loop count of 4 without a
        // level still shows as 4.
        EXPECT_EQ(MergePuzzleUtility::GetPuzzleCurrentLevelLabel(), c.label);
    }
}

}  // namespace
}  // namespace MetaWorld::PuzzleToMeta
