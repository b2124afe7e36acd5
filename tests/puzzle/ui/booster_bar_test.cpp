// The booster bar of a level and its purchase panel, in "SampleScene" as the game builds it: a level
// that shows boosters (the first level with the bar on), each booster's stock and unlock in the
// preferences, and the crystals of the wallet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/rules/booster_manager.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/ui/effects.h"
#include "puzzle/ui/switcher_animator.h"
#include "puzzle/ui/ui_bttn_buster.h"
#include "puzzle/ui/ui_busters_panel.h"
#include "puzzle/ui/ui_buy_booster_panel.h"
#include "puzzle/ui/ui_info_next_car.h"
#include "puzzle/ui/ui_panel.h"
#include "scenes/scene_list.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using InGame::Boosters;
using InGame::TCars;
using InGame::UIBttnBuster;

// The first level with the booster bar on: two reds face each other beside a free cell, two blues
// likewise; the scripted cars are a red and a blue.
constexpr const char* kLevel = R"({
  "level": 1, "width": 7, "hight": 7, "countMoves": 10, "isVisibleBoosters": true,
  "carsList": ["TractorRed", "TractorBlue"],
  "pieces": [
    {"type": "TractorRed", "cell": [3, 4], "direction": "Right"},
    {"type": "TractorRed", "cell": [4, 4], "direction": "Left"},
    {"type": "TractorBlue", "cell": [4, 2], "direction": "Up"},
    {"type": "TractorBlue", "cell": [4, 3], "direction": "Down"},
    {"type": "TractorGreen", "cell": [2, 6], "direction": "Left"}
  ],
  "counters": [{"name": "TractorBlue"}, {"name": "TractorGreen"}, {"name": "TractorRed"}]
})";

// Fixture that builds a private data root in a temporary folder, so the tests choose the level
// while pieces and boosters keep the game's own definitions. Boosters, crystals and the current
// level are passed in through the preferences. Write those before Enter, because the scene's
// buttons take their state from them.
class BoosterBarTest : public engine::test::WorldTest {
  protected:
    // The game's data with that level as the only one, and no level tutorial.
    void SetUp() override {
        WorldTest::SetUp();
        // Taken before SetDataRoot below changes the answer: the links have to point at the game's
        // data, not back into the temporary folder.
        const fs::path real = engine::Resources::DataRoot();
        for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
            const std::string name = entry.path().filename().string();
            // These two folders are left out of the linking and made as real directories. Linked,
            // the files written below would land in the game's own data.
            if (name != "Levels" && name != "Puzzle") {
                fs::create_directory_symlink(entry.path(), data_.Path() / name);
            }
        }
        fs::create_directories(data_.Path() / "Levels");
        fs::create_directories(data_.Path() / "Puzzle");
        // Just these two files are linked into Puzzle. Tutorials.json is written fresh with an
        // empty list, so that no tutorial stands between loading the level and its first car.
        for (const char* kept : {"Pieces.json", "Boosters.json"}) {
            fs::create_symlink(real / "Puzzle" / kept, data_.Path() / "Puzzle" / kept);
        }
        // The unnamed stream closes at the end of the statement, so the level is complete on disk
        // before the data root is switched.
        std::ofstream(data_.Path() / "Levels" / "Level_001.json") << kLevel;
        std::ofstream(data_.Path() / "Puzzle" / "Tutorials.json") << R"({"tutorials": []})";
        world().resources().SetDataRoot(data_.Path());
        scenes::RegisterAll();
    }

    // Enters the level and runs until its first car is offered.
    void Enter() {
        // A failed ASSERT returns from Enter alone. The calling test runs on, so its own checks of
        // the objects it looks up still matter.
        ASSERT_TRUE(LoadScene("SampleScene"));
        // The limit turns a level that never offers a car into a failed assertion instead of an
        // endless run.
        ASSERT_TRUE(RunUntil([] { return Ready(); }, 300));
    }

    // Both singletons are tested for null first, because this is polled from the first moments
    // after the load. Ready then means that no spawn is under way, the game is not over and a car
    // is on offer.
    static bool Ready() {
        const InGame::GameController* game = InGame::GameController::Instance();
        const InGame::SpawnController* spawner = InGame::SpawnController::Instance();
        return game != nullptr && spawner != nullptr && !game->IsSpawned && !game->IsGameOver &&
               spawner->currentCar != TCars::None;
    }

    // Searches the loaded scene on each call and throws when nothing matches, since a reference
    // cannot be null. Call it again after another Enter instead of keeping the reference from the
    // scene before.
    static UIBttnBuster& Button(Boosters booster) {
        for (UIBttnBuster* button : engine::FindObjectsOfType<UIBttnBuster>(true)) {
            if (button->booster == booster) {
                return *button;
            }
        }
        throw std::runtime_error("no booster button");
    }

    // Writes straight to the preferences, past any button already on screen. With open false, a
    // booster can have stock and still be locked.
    static void Stock(Boosters booster, int count, bool open = true) {
        engine::Preferences::SetInt(InGame::BoosterData::StockKey(booster), count);
        engine::Preferences::SetInt(InGame::BoosterData::OpenKey(booster), open ? 1 : 0);
    }

    // The default of -1 cannot be taken for a stock, so a key that was never written fails a
    // comparison with 0 instead of passing it.
    static int Stored(Boosters booster) {
        return engine::Preferences::GetInt(InGame::BoosterData::StockKey(booster), -1);
    }

    // Has no null check, so use it only after Enter has succeeded.
    static TCars Current() { return InGame::SpawnController::Instance()->currentCar; }

    // An unset reference counts as hidden. It reads the object's own flag and ignores its parents,
    // which is why the test of the bar checks separately that the panel is active in the
    // hierarchy.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() != nullptr && object->activeSelf();
    }

    hayloft::testing::TempDir data_;
};

// Covers the button states side by side. Four gets no Stock call, so it stands for a booster with
// nothing written for it and has to look locked.
TEST_F(BoosterBarTest, EachButtonShowsItsLockStockAndBuyOffer) {
    Stock(Boosters::TowTruck, 2);
    Stock(Boosters::MonsterTruck, 0);
    // Five in stock but not open: the lock must win, hiding the counter and the purchase offer
    // alike.
    Stock(Boosters::Combine, 5, false);
    Enter();
    const auto* bar = engine::FindObjectOfType<InGame::UIBustersPanel>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->panel->activeInHierarchy());

    struct Case {
        Boosters booster;
        bool locker, counter, buy, pressable;
        std::string count;
    };
    // Open with stock: counter and a pressable button. Open with 0: the counter reads "0", the
    // purchase offer appears and the button itself is disabled. Locked: the lock alone.
    for (const Case& c : {Case{Boosters::TowTruck, false, true, false, true, "2"},
                          Case{Boosters::MonsterTruck, false, true, true, false, "0"},
                          Case{Boosters::Combine, true, false, false, false, ""},
                          Case{Boosters::Four, true, false, false, false, ""}}) {
        const UIBttnBuster& button = Button(c.booster);
        SCOPED_TRACE(MetaWorld::Services::ToString(c.booster));
        EXPECT_EQ(Shown(button.locker), c.locker);
        EXPECT_EQ(Shown(button.counter), c.counter);
        EXPECT_EQ(Shown(button.bttnBuy), c.buy);
        EXPECT_EQ(button.bttn->enabled(), c.pressable);
        // The text is compared only where the counter is visible; for a locked booster it has no
        // expected value.
        if (c.counter) {
            EXPECT_EQ(button.countTxt->text(), c.count);
        }
    }
}

TEST_F(BoosterBarTest, ACancelPutsTheCarBackAndSpendsNothing) {
    Stock(Boosters::TowTruck, 2);
    Stock(Boosters::MonsterTruck, 1);
    Enter();
    // The first entry of the level's carsList. The cancel further down is measured against it, so
    // the test stops here if another car is offered.
    ASSERT_EQ(Current(), TCars::TractorRed);
    UIBttnBuster& tow = Button(Boosters::TowTruck);
    UIBttnBuster& monster = Button(Boosters::MonsterTruck);

    // Loading a booster replaces the car on offer but leaves the stock alone; the stock checks at
    // the end rely on that.
    tow.Active();
    EXPECT_EQ(Current(), TCars::TowTruck);
    EXPECT_TRUE(tow.isActivated);
    EXPECT_TRUE(Shown(tow.cancel));
    EXPECT_FALSE(Shown(tow.body));
    // Straight on to another booster: the first one is no longer loaded.
    monster.Active();
    EXPECT_EQ(Current(), TCars::MonsterTruck);
    EXPECT_FALSE(tow.isActivated);
    EXPECT_TRUE(monster.isActivated);

    // Two boosters were loaded in a row, yet the cancel must bring back the red tractor and not
    // the tow truck that was replaced last.
    monster.Cancel();
    EXPECT_EQ(Current(), TCars::TractorRed);
    EXPECT_FALSE(monster.isActivated);
    EXPECT_FALSE(Shown(monster.cancel));
    EXPECT_TRUE(Shown(monster.body));
    // -1 stands for no booster selected.
    EXPECT_EQ(UIBttnBuster::SelectedID(), -1);
    EXPECT_EQ(Stored(Boosters::TowTruck), 2);
    EXPECT_EQ(Stored(Boosters::MonsterTruck), 1);
    // The button keeps a count of its own beside the stored one, so both are checked.
    EXPECT_EQ(tow.count, 2);
}

TEST_F(BoosterBarTest, TheShotSpendsOneOfTheLoadedBoosterOnlyAndTheStockSurvivesAReplay) {
    Stock(Boosters::TowTruck, 3);
    Stock(Boosters::MonsterTruck, 1);
    Enter();
    Button(Boosters::TowTruck).Active();
    Button(Boosters::MonsterTruck).Active();  // the tow truck's claim on the shot goes
    // Column 8 lies beyond the level's width of 7, so this is an arrow at the side of the board,
    // in row 4 where the two reds stand. At may give null, hence the check before the tap.
    InGame::ArrowController* arrow = InGame::ArrowController::At({8, 4});
    ASSERT_NE(arrow, nullptr);
    arrow->OnTap();
    // No time runs between the tap and these lines: the stock must fall from 1 to 0 within the tap
    // itself, while the tow truck stays at 3.
    EXPECT_EQ(Stored(Boosters::MonsterTruck), 0);
    EXPECT_EQ(Stored(Boosters::TowTruck), 3);
    // Its last one gone, the button offers a purchase; a buy tap while the shot flies does nothing.
    UIBttnBuster& monster = Button(Boosters::MonsterTruck);
    EXPECT_TRUE(Shown(monster.bttnBuy));
    EXPECT_FALSE(monster.bttn->enabled());
    int offers = 0;
    // Declared after the counter it captures by reference, so it is destroyed first and never
    // outlives it.
    const engine::Subscription counted =
        UIBttnBuster::OnBuyBooster().Subscribe([&](UIBttnBuster*) { ++offers; });
    monster.Buy();
    EXPECT_EQ(offers, 0);

    // The same level again: what is left stays, level 1 unlocks nothing.
    Enter();
    // Looked up again because the level was loaded anew. The counts now come from the stored stock
    // and not from the buttons of the first run.
    EXPECT_EQ(Button(Boosters::TowTruck).count, 3);
    EXPECT_EQ(Button(Boosters::MonsterTruck).count, 0);
}

TEST_F(BoosterBarTest, APurchaseTheWalletCannotPayChangesNothing) {
    Stock(Boosters::TowTruck, 0);
    auto* sale = static_cast<InGame::UIBuyBoosterPanel*>(nullptr);
    struct Case {
        int crystals;
        int crystalsAfter;
        int stockAfter;
        bool stillOpen;
    };
    // The price is 90 for three boosters. With 89 crystals nothing changes and the panel stays
    // open; 90 leaves 0; 200 leaves 110, where a sale counted twice would have tried to take 180.
    for (const Case& c : {Case{89, 89, 0, true}, Case{90, 0, 3, false}, Case{200, 110, 3, false}}) {
        SCOPED_TRACE(c.crystals);
        engine::Preferences::SetInt("Crystals", c.crystals);
        // Reset in each round: the round with 90 crystals leaves a stock of 3, and with that the
        // next round would find no purchase offer.
        Stock(Boosters::TowTruck, 0);
        Enter();
        sale = engine::FindObjectOfType<InGame::UIBuyBoosterPanel>();
        ASSERT_NE(sale, nullptr);
        UIBttnBuster& tow = Button(Boosters::TowTruck);
        ASSERT_TRUE(Shown(tow.bttnBuy));
        tow.Buy();
        RunFor(1.1);  // the panel opens after its delay
        ASSERT_TRUE(sale->panel->activeSelf());
        EXPECT_EQ(sale->price->text(), "90");
        EXPECT_TRUE(InGame::UIPanel::IsShowing());
        sale->Buy();
        sale->Buy();  // a second tap is no second sale
        RunFor(1.1);
        EXPECT_EQ(engine::Preferences::GetInt("Crystals", -1), c.crystalsAfter);
        EXPECT_EQ(Stored(Boosters::TowTruck), c.stockAfter);
        // The button on screen must take up the new stock without a reload of the scene.
        EXPECT_EQ(tow.count, c.stockAfter);
        EXPECT_EQ(sale->panel->activeSelf(), c.stillOpen);
        EXPECT_EQ(InGame::UIPanel::IsShowing(), c.stillOpen);
        EXPECT_EQ(tow.bttn->enabled(), c.stockAfter > 0);
    }
}

// Needs no scene: Check works from the current level and the preferences. The first call opens the
// booster and grants 3, and a second call for the same level must leave the stock alone.
TEST_F(BoosterBarTest, ALevelUnlocksItsBoosterOnceAndKeepsTheStockOnReplays) {
    struct Case {
        int level;
        Boosters booster;
    };
    for (const Case& c : {Case{8, Boosters::TowTruck}, Case{26, Boosters::MonsterTruck},
                          Case{43, Boosters::Combine}, Case{56, Boosters::Four}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(InGame::BoosterData::UnlockedAt(c.level), c.booster);
        engine::Preferences::SetInt("CurrentLevel", c.level);
        InGame::BoosterManager::Check();
        EXPECT_EQ(engine::Preferences::GetInt(InGame::BoosterData::OpenKey(c.booster), 0), 1);
        EXPECT_EQ(Stored(c.booster), 3);
        // Any value other than the granted 3 would do. Should Check grant again, the 7 would be
        // overwritten or raised and the next comparison would fail.
        engine::Preferences::SetInt(InGame::BoosterData::StockKey(c.booster), 7);  // bought on the way
        InGame::BoosterManager::Check();
        EXPECT_EQ(Stored(c.booster), 7);
    }
    // 7 and 9 enclose the unlocking level 8, and 45 lies between 43 and 56: only the exact level
    // unlocks, not one past it.
    for (const int level : {0, 1, 7, 9, 45}) {
        EXPECT_EQ(InGame::BoosterData::UnlockedAt(level), std::nullopt) << level;
    }
}

}  // namespace

// The swap takes the button away while the icons turn and gives it back with the new pair shown,
// also when the panel has no animation to play.
TEST_F(BoosterBarTest, TheSwapButtonComesBackWithTheNewPairWithOrWithoutItsAnimation) {
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "no clip");
        Enter();
        auto* switcher = engine::FindObjectOfType<InGame::SwitcherAnimator>();
        auto* panel = engine::FindObjectOfType<InGame::UIInfoNextCar>();
        ASSERT_NE(switcher, nullptr);
        ASSERT_NE(panel, nullptr);
        // Lets an animation from the level's opening end first, so that the one observed below
        // belongs to the swap.
        ASSERT_TRUE(RunUntil([switcher] { return !switcher->playing(); }, 100));
        if (!animated) {
            // Done after Enter, since each round loads the scene again. With the animator disabled
            // no animation can give the button back, so the panel has to finish the swap by
            // itself.
            switcher->_animator.Get()->SetEnabled(false);
        }
        const TCars before = Current();
        panel->SwitchCars();
        // The spawner swaps at once, while the panel may still show the old car. The animated
        // branch checks exactly this gap.
        ASSERT_NE(Current(), before);
        const engine::Button* button = switcher->bttnSwitchBig.Get();
        ASSERT_NE(button, nullptr);
        if (animated) {
            EXPECT_FALSE(button->interactable());
            EXPECT_EQ(panel->currentCar, before);  // the icons turn before the new pair shows
            ASSERT_TRUE(RunUntil([switcher] { return !switcher->playing(); }, 100));
        }
        EXPECT_TRUE(button->interactable());
        EXPECT_EQ(panel->currentCar, Current());
        EXPECT_EQ(panel->icoCurrentCar->sprite(), InGame::UIInfoNextCar::IconOf(Current()));
        EXPECT_TRUE(panel->icoCurrentCar->enabled());
    }
}

// The glow of a loaded booster is its own, and it goes when the booster is fired.
TEST_F(BoosterBarTest, TheBoosterGlowFollowsTheLoadedBoosterAndGoesWithTheShot) {
    Stock(Boosters::TowTruck, 2);
    Stock(Boosters::MonsterTruck, 2);
    Enter();
    const auto* effects = engine::FindObjectOfType<InGame::Effects>();
    ASSERT_NE(effects, nullptr);
    // A preview counts as lit only if its object is active and its effect is playing. The order of
    // the results is tow truck, monster truck, combine.
    const auto lit = [effects] {
        std::vector<bool> on;
        for (const auto* preview :
             {&effects->TrowTruckPreview, &effects->MonsterTruckPreview, &effects->CombinePreview}) {
            on.push_back(preview->Get()->gameObject().activeSelf() && preview->Get()->isPlaying());
        }
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
    // Finds the switcher on each poll. The glow is read once the swap animation that follows a
    // loaded booster has ended.
    const auto settled = [] { return !engine::FindObjectOfType<InGame::SwitcherAnimator>()->playing(); };
    Button(Boosters::TowTruck).Active();
    ASSERT_TRUE(RunUntil(settled, 100));
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    Button(Boosters::MonsterTruck).Active();
    ASSERT_TRUE(RunUntil(settled, 100));
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false}));
    InGame::ArrowController* arrow = InGame::ArrowController::At({8, 4});
    ASSERT_NE(arrow, nullptr);
    arrow->OnTap();
    // Read with no step in between, so the glow has to go out within the tap.
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
}
