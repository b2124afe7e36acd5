// Warehouse buildings keep the warehouse capacities in step: by how they came onto the map, and when
// they go.

#include "farm_map/items/warehouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "farm_map/currency/warehouses_database.h"
#include "foundation/kit/persistable_so.h"
#include "tests/support/map_items_scene.h"

namespace {

using MetaWorld::ObjectType;
using MetaWorld::SpawnFromMode;

class WarehouseTest : public hayloft::testing::MapItemsTest {
  protected:
    // The database is loaded first because the store receives raw pointers to it; ownership stays
    // with the fixture.
    WarehouseTest() : capacities_(Warehouses::WarehousesDatabase::LoadAsset()) {
        auto* store = engine::GameObject::Create("PersistableSO")->AddComponent<Kestrin::PersistableSO>();
        store->objectsToPersist = {capacities_.get()};
        store->warehousesDatabase = capacities_.get();
        Build({"##"});
    }
    int Coins() { return capacities_->WarehouseMaxValue("Coins"); }

    std::unique_ptr<Warehouses::WarehousesDatabase> capacities_;
};

TEST_F(WarehouseTest, ItsCapacityFollowsHowItCameAndGoesWithIt) {
    struct Case {
        const char* name;
        std::optional<SpawnFromMode> from;  // nothing: no spawn description
        int level;
        int capacity;  // of the coins once it stands
    };
    // The coins start at 100, and a warehouse adds 50 at level 1 or 120 at level 2. Bought or
    // merged at level 2 gives 100 + 120 = 220, and level 1 from a container gives 150. A restored
    // one, or one without a description, adds nothing on arrival.
    const Case cases[] = {{"restored from the save", SpawnFromMode::SaveData, 2, 100},
                          {"without a spawn description", std::nullopt, 2, 100},
                          {"bought", SpawnFromMode::Buy, 2, 220},
                          {"from a container", SpawnFromMode::Container, 1, 150},
                          {"the result of a merge", SpawnFromMode::Merge, 2, 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the starting 100, or the capacities of one case would carry over into the next.
        capacities_->ClearAll();
        auto record = Record(ObjectType::CoinsWarehouse, c.level);
        std::optional<MetaWorld::SpawnPrefs> prefs;
        if (c.from) {
            prefs.emplace(record, MetaWorld::SpawnPositionMode::SelfGripPosition, false, *c.from,
                          MetaWorld::SpawnMoveMode::Default, SaveSystem::Vector2{});
        }
        auto* warehouse = Place<MetaWorld::CoinWarehouse>(record, {0, 0}, prefs ? &*prefs : nullptr);
        ASSERT_NE(warehouse, nullptr);
        EXPECT_EQ(Coins(), c.capacity);

        const int standing = Coins();
        // Destroyed twice before the frame ends, yet its share may be taken off only once.
        warehouse->SelfDestroy();
        warehouse->SelfDestroy();
        Step();
        // The share goes however the warehouse came: the restored one ends at 100 - 120 = -20, so
        // the value is not held at zero.
        EXPECT_EQ(Coins(), standing - (c.level == 1 ? 50 : 120));
    }
}

}  // namespace
