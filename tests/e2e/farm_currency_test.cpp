// The farm's currencies and warehouse capacities at its start: a first launch sets the starting
// balances over empty warehouses, and a later start takes the capacities from the saved map.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/kit/persistable_so.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::ObjectType;

class FarmCurrencyTest : public engine::test::WorldTest {
  protected:
    [[nodiscard]] static Warehouses::WarehousesDatabase& Warehouses() {
        return *Kestrin::PersistableSO::Instance()->warehousesDatabase;
    }
};

TEST_F(FarmCurrencyTest, AFirstLaunchStartsWithTheStartingBalancesAndEmptyWarehouses) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 10);
    EXPECT_EQ(CurrencySystemAdapter::SeedsGet(), 45);
    EXPECT_EQ(CurrencySystemAdapter::WoodsGet(), 20);
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 50);
    EXPECT_EQ(CurrencySystemAdapter::StarsGet(), 1);
    EXPECT_EQ(CurrencySystemAdapter::TracksGet(), 0);
    EXPECT_EQ(CurrencySystemAdapter::CurrencyMaxValue(MetaWorld::Currency::Coins), 100);
    EXPECT_EQ(CurrencySystemAdapter::CurrencyMaxValue(MetaWorld::Currency::Woods), 100);

    // Not a first launch any more: the balances played stay.
    CurrencySystemAdapter::CoinsEarn(5);
    Restart();
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(CurrencySystemAdapter::CoinsGet(), 15);
}

TEST_F(FarmCurrencyTest, TheCapacitiesFollowTheWarehousesOfTheSavedMap) {
    const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
        SavedItem(ObjectType::CoinsWarehouse, 2, {12, 13}),
        SavedItem(ObjectType::WoodsWarehouse, 1, {12, 15}),
        SavedItem(ObjectType::WoodsWarehouse, 1, {15, 15}),
    };
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Warehouses().WarehouseMaxValue("Coins"), 220);
    EXPECT_EQ(Warehouses().WarehouseMaxValue("Woods"), 200);

    // A capacity file that drifted from the map (written after its last save) is mended at the start.
    Warehouses().Create(ObjectType::CoinsWarehouse, 3);
    ASSERT_EQ(Warehouses().WarehouseMaxValue("Coins"), 470);
    Restart();
    farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Warehouses().WarehouseMaxValue("Coins"), 220);
}

}  // namespace
