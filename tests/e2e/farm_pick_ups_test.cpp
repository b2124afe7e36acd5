// Currency pick-ups on the loaded farm, tapped with a finger: icons fly to the counter, the counter
// counts up, and only then is the amount credited; what the warehouse cannot hold comes back as a
// residue item in the middle of the screen.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/testing/world_test.h"
#include "engine/ui/text.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/items/residue.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/kit/persistable_so.h"
#include "foundation/kit/pool_manager.h"
#include "puzzle/lives/lives_database.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::ObjectType;

// Each test loads a farm from saved items, sets the balance it needs, taps a cell and then waits
// on visible state (icons in flight, residue items, window calls) instead of on fixed times, so
// the length of an animation does not matter.
class FarmPickUpsTest : public engine::test::WorldTest {
  protected:
    // A level-3 coin (worth 8) on {10, 10} and a coins warehouse holding 150.
    std::unique_ptr<Farm> LoadWithCoin() {
        const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
            SavedItem(ObjectType::Coin, 3, {10, 10}), SavedItem(ObjectType::CoinsWarehouse, 1, {12, 13})};
        std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
        // The sums in the tests rest on this cap of 150.
        EXPECT_EQ(CurrencySystemAdapter::CurrencyMaxValue(MetaWorld::Currency::Coins), 150);
        return farm;
    }
    // Press and release fall on the same point with no move between them, so the gesture is not a
    // drag.
    void Tap(Farm& farm, engine::Vector2Int cell) {
        farm.Down(farm.CellCentre(cell));
        farm.Up(farm.CellCentre(cell));
    }
    // Coins and hearts both fly as icons of this one pool. An icon counts only while its object
    // exists and is active, so a pooled icon at rest adds nothing.
    [[nodiscard]] static int IconsInFlight() {
        int active = 0;
        for (const engine::Ref<engine::GameObject>& icon :
             PoolManager::GetPoolByName("Monets")->pooledObjects) {
            active += icon.Get() != nullptr && icon.Get()->activeSelf() ? 1 : 0;
        }
        return active;
    }
    [[nodiscard]] static std::string CoinsCounter() {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            if (text->gameObject().name() == "CoinsBar") {
                return text->text();
            }
        }
        // Without a counter the comparison in the test fails on the empty text.
        return "";
    }
    // The residue items on the map, with what they hold.
    [[nodiscard]] static std::vector<int> Residues(const Farm& farm) {
        std::vector<int> held;
        for (Map2DragNDrop::AreaItemDragNDrop* item : farm.Items()) {
            if (auto* residue = dynamic_cast<MetaWorld::Residue*>(item->GridItem())) {
                EXPECT_EQ(residue->ItemType(), ObjectType::CoinResidue);
                held.push_back(residue->GetAdditionalData()->amountOfResidue);
            }
        }
        return held;
    }
};

TEST_F(FarmPickUpsTest, ATappedCoinFliesToTheCounterAndIsCreditedWhenTheCountUpEnds) {
    std::unique_ptr<Farm> farm = LoadWithCoin();
    ASSERT_NE(farm, nullptr);
    // Earning the difference sets the balance to 10 whatever the farm started with: from 4 it
    // earns 6.
    CurrencySystemAdapter::CoinsEarn(10 - CurrencySystemAdapter::CoinsGet());

    Tap(*farm, {10, 10});
    // The icon must be seen first: a wait for zero icons would pass at once, before the flight
    // began.
    ASSERT_TRUE(RunUntil([] { return IconsInFlight() == 1; }));
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 10);  // nothing yet while the icon flies

    ASSERT_TRUE(RunUntil([] { return IconsInFlight() == 0; }));
    // Stops at the first change from 10, so a credit paid in small steps would fail the check for
    // 18 (10 + 8).
    ASSERT_TRUE(RunUntil([] { return CurrencySystemAdapter::CoinsGet() != 10; }));
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 18);
    RunFor(0.5);
    EXPECT_EQ(CoinsCounter(), "18");
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 18);  // credited once
}

TEST_F(FarmPickUpsTest, WhatTheFullWarehouseCannotHoldComesBackAsAResidueItemEachTime) {
    std::unique_ptr<Farm> farm = LoadWithCoin();
    ASSERT_NE(farm, nullptr);
    // 145 + 8 = 153, which is 3 over the cap of 150, so a residue of 3 is due.
    CurrencySystemAdapter::CoinsEarn(145 - CurrencySystemAdapter::CoinsGet());

    Tap(*farm, {10, 10});
    ASSERT_TRUE(RunUntil([&] { return !Residues(*farm).empty(); }));
    RunFor(0.5);
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 150);
    EXPECT_EQ(CoinsCounter(), "150");
    EXPECT_EQ(Residues(*farm), std::vector<int>{3});
    EXPECT_EQ(farm->window->warehousesFull, std::vector<ObjectType>{ObjectType::Coin});

    // Still full: the whole amount comes back.
    Map2DragNDrop::AreaItemDragNDrop* residue = nullptr;
    for (Map2DragNDrop::AreaItemDragNDrop* item : farm->Items()) {
        if (dynamic_cast<MetaWorld::Residue*>(item->GridItem()) != nullptr) {
            residue = item;
        }
    }
    ASSERT_NE(residue, nullptr);
    // Read from the item, since the test does not choose where the residue lands, and copied
    // before the tap.
    const engine::Vector2Int cell = residue->GridItem()->HoldPosition().gridPosition;
    Tap(*farm, cell);
    // The old residue also holds 3, so only the second report of a full warehouse shows that this
    // tap was handled.
    ASSERT_TRUE(RunUntil([&] { return farm->window->warehousesFull.size() == 2; }));
    RunFor(0.5);
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 150);
    // One entry, not two: the tapped residue is gone and a single new one holds the 3.
    EXPECT_EQ(Residues(*farm), std::vector<int>{3});
}

TEST_F(FarmPickUpsTest, ATappedHeartAddsALifeWhenItsIconHasArrived) {
    const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
        SavedItem(ObjectType::Heart, 1, {10, 10})};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    // A reference, so the later checks read the live values, while the maximum before the tap is
    // kept as a copy.
    const Lives::LivesDatabase& lives = *Kestrin::PersistableSO::Instance()->livesDatabase;
    const int before = lives.maxCountLives;

    Tap(*farm, {10, 10});
    ASSERT_TRUE(RunUntil([] { return IconsInFlight() == 1; }));
    EXPECT_EQ(lives.maxCountLives, before);
    ASSERT_TRUE(RunUntil([] { return IconsInFlight() == 0; }));
    // A heart raises the maximum for good, and the lives with it.
    EXPECT_EQ(lives.maxCountLives, before + 1);
    // Compared with the old maximum, so this holds only if the lives were full at the start.
    EXPECT_EQ(lives.currentCountLives, before + 1);
}

}  // namespace
