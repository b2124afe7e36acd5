// The map facade: every kind of map item made from a record on its own cell, at a position and in the
// middle of the screen; records for new items; the shop's purchases.

#include "farm_map/facade/map_adapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/i_container_data.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/save/additional_data.h"
#include "scenes/scene_list.h"
#include "scenes/templates/map_item_templates.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/map_facade_scene.h"

namespace {

using hayloft::testing::GridInvariantViolations;
using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::Map2dDragNDrop;
using Map2DragNDrop::Map2dGridManager;
using MetaWorld::MapAdapter;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using MetaWorld::SpawnFromMode;
using MetaWorld::SpawnPrefs;
using MetaWorld::Services::ShopItemShortInfo;
using MetaWorld::Services::ShopObjectType;
using ::testing::IsEmpty;

// A container template's record, as the containers of the map hold theirs.
class FixtureContainer final : public engine::Component, public MetaWorld::IContainerData {
  public:
    // Hands out the shared pointer itself, not a copy. Whoever receives it holds the template's
    // own contents, which is why a later test checks that spawned items get contents of their own.
    std::shared_ptr<SaveSystem::ContainerItemData> GetContainerItemData() override { return record; }
    std::shared_ptr<SaveSystem::ContainerItemData> record = std::make_shared<SaveSystem::ContainerItemData>();
};

// The cell defaults to (0, 0) for the tests where the record's own position plays no part.
// Additional data is left unset, so a test that needs a residue's amount has to attach it itself.
std::shared_ptr<SaveSystem::AreaItemData> Record(ObjectType type, ObjectSort sort, int level,
                                                 engine::Vector2Int cell = {}) {
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->itemType = type;
    record->itemSort = sort;
    record->level = level;
    record->SetGridPosition(cell);
    return record;
}

// A 9 x 9 farm with the facade over it; (4, 4) lies in the middle of the screen. The trash of level 1
// and the pug basket of level 1 are made as containers: the trash holds a coin and a seed.
class MapAdapterTest : public engine::test::WorldTest {
  protected:
    // Order matters here. The catalogue is initialised first because the lookups below dereference
    // its answers unchecked, and the templates are registered before the scene is built. The tests
    // rely on the three templates registered here still being in force after RegisterAll.
    void SetUp() override {
        MetaWorld::ScriptableAdapter::Init();
        for (const auto& [type, sort] : {std::pair{ObjectType::Trash, ObjectSort::None},
                                         std::pair{ObjectType::Basket, ObjectSort::Pug}}) {
            // A copy, captured by value below: the builder may run after this pass of the loop is
            // over, when a reference to a local would dangle.
            const MetaWorld::MetaObjectItem entry = *Catalogue().Find(type, sort, 1);
            engine::Resources::RegisterTemplate(entry.prefab, [entry](engine::GameObject& root) {
                scenes::BuildMapItemTemplate(root, entry);
                auto* container = root.AddComponent<FixtureContainer>();
                // Only the type and the contents are filled in; sort and level keep the record's
                // defaults. What a test reads as a basket's sort or level therefore does not come
                // from this line.
                container->record->itemType = entry.itemData.itemType;
                if (entry.itemData.itemType == ObjectType::Trash) {
                    container->record->items = {
                        std::make_shared<SaveSystem::ObjectData>(ObjectType::Coin, ObjectSort::None, 1),
                        std::make_shared<SaveSystem::ObjectData>(ObjectType::Seed, ObjectSort::None, 1)};
                } else {
                    container->record->items = {
                        std::make_shared<SaveSystem::ObjectData>(ObjectType::Dog, ObjectSort::Pug, 1)};
                }
            });
        }
        // A basket whose template holds no contents.
        MetaWorld::MetaObjectItem empty = *Catalogue().Find(ObjectType::Basket, ObjectSort::Poodle, 1);
        // The reset works on a copy, so the catalogue's entry keeps its container. Only the
        // template registered from the copy lacks contents, and the shop test buys this poodle
        // basket to see it refused.
        empty.container.reset();
        engine::Resources::RegisterTemplate(
            empty.prefab, [empty](engine::GameObject& root) { scenes::BuildMapItemTemplate(root, empty); });
        scenes::RegisterAll();
        scene_.emplace(hayloft::testing::BuildMapFacadeScene(std::vector<std::string>(9, "#########")));
        Step();
    }

    // Dereferences the catalogue pointer without a check, so it may be called only once
    // ScriptableAdapter::Init has run.
    static const MetaWorld::MetaGameObjects& Catalogue() {
        return *MetaWorld::ScriptableAdapter::MetaGameObjects();
    }
    Map2dGridManager& grid() { return scene_->grid.grid(); }
    MetaWorld::MetaWorldTile* Cell(int x, int y) { return scene_->grid.Cell(x, y); }
    std::vector<AreaItemDragNDrop*> Items() { return grid().GetItemDragNDropsOfType<AreaItemDragNDrop>(); }
    // The item standing on that cell.
    AreaItemDragNDrop* ItemOn(int x, int y) {
        // A null answer from the grid stays null through the cast, and an item of another drag
        // class becomes null too. Any cell of the footprint will do, not just the main one: a
        // warehouse on (4, 4) is also found through (5, 4).
        return dynamic_cast<AreaItemDragNDrop*>(grid().FindDragNDropByTile(Cell(x, y)));
    }
    // The step lets the removal finish, so that the next kind in the loop below finds the same
    // cells free again.
    void ClearMap() {
        grid().DestroyAreaItem(Items());
        Step();
    }

    // Optional because the fixture is constructed before SetUp runs, while the scene can be built
    // only after the templates are registered.
    std::optional<hayloft::testing::MapFacadeScene> scene_;
};

// Takes the first catalogue entry of each type and makes it three times on one map: from a saved
// record, from a bare kind at a world position, and in the middle of the screen. The cells (1, 7),
// (6, 6) and (4, 4) lie far enough apart for even the wide footprints not to push each other off.
TEST_F(MapAdapterTest, EveryKindOfMapItemComesOnItsOwnCellAtAPositionAndInTheMiddle) {
    std::set<ObjectType> kinds;
    for (const MetaWorld::MetaObjectItem& entry : Catalogue().objects) {
        const ObjectType type = entry.itemData.itemType;
        // The order of the two tests counts: an animal stops the condition before the insert, so
        // animals never enter the set. For other types the insert fails when the type was seen
        // before, so an entry of the same type at a further level or sort is skipped.
        if (MetaWorld::MergeEnumUtility::IsAnimal(type) || !kinds.insert(type).second) {
            continue;
        }
        const ObjectSort sort = entry.itemData.itemSort;
        const int level = entry.itemData.level;
        SCOPED_TRACE(MetaWorld::ToString(type));

        const auto saved = Record(type, sort, level, {1, 7});
        // A fixed identifier shows whether restoring keeps the saved identity instead of giving
        // the item a new one.
        saved->SetGuid("saved-guid");
        const SpawnPrefs restored(saved);
        ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnSelfGridPosition(saved, false, &restored));
        AreaItemDragNDrop* onOwnCell = ItemOn(1, 7);
        ASSERT_NE(onOwnCell, nullptr);
        if (type != ObjectType::DogsHouse) {  // a house keeps its own record class, with the same fields
            EXPECT_EQ(onOwnCell->GridItem()->ItemData(), saved);
        }
        // Checked for the house as well. Its record is a different object, so an equal identifier
        // shows that the saved fields were carried over.
        EXPECT_EQ(onOwnCell->GridItem()->ItemData()->Guid(), "saved-guid");
        // Holds for every footprint, because an item's position is the centre of its main cell and
        // not the middle of the area it covers.
        EXPECT_EQ(onOwnCell->Movable().position(), scene_->grid.CellCentre(1, 7));

        const engine::Vector3 at = scene_->grid.CellCentre(6, 6);
        ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnPosition(type, sort, level, at, true, true, nullptr));
        ASSERT_NE(ItemOn(6, 6), nullptr);
        // Compares by kind, since no record was passed in and the facade made its own; there is no
        // pointer to compare with.
        EXPECT_TRUE(ItemOn(6, 6)->GridItem()->Equals(&entry.itemData));

        // This call returns the item, or null when nothing was made, where the two above return a
        // bool. The record says cell (0, 0), yet the item lands on (4, 4): the screen decides, not
        // the record.
        AreaItemDragNDrop* centred =
            scene_->adapter->InstantiateAreaItemInScreenCenter(Record(type, sort, level), true, nullptr);
        ASSERT_NE(centred, nullptr);
        EXPECT_EQ(ItemOn(4, 4), centred);
        // The centre cell is still reported while the item just made stands on it, so the answer
        // does not depend on the cell being free.
        EXPECT_EQ(MapAdapter::GetScreenCenterArea(), Cell(4, 4));

        EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
        ClearMap();
    }
    // Guards the loop itself: with an empty catalogue or too many skipped entries, the checks
    // above would pass without testing anything. The number counts the types that are not animals
    // and changes when the catalogue gains or loses one.
    EXPECT_EQ(kinds.size(), 29u);
}

TEST_F(MapAdapterTest, AnItemSpawnedOnATakenCellGoesToTheNearestFreeOne) {
    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnPosition(
        ObjectType::Coin, ObjectSort::None, 1, scene_->grid.CellCentre(2, 2), true, true, nullptr));
    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnPosition(
        ObjectType::Coin, ObjectSort::None, 1, scene_->grid.CellCentre(2, 2), true, true, nullptr));
    // Two items mean the second coin was neither refused nor put in place of the first. Which
    // neighbouring cell it took is left open; only the soundness of the map is checked.
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_NE(ItemOn(2, 2), nullptr);
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
    // Off the map: the nearest free cell to the point.
    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnPosition(
        ObjectType::Coin, ObjectSort::None, 1, scene_->grid.CellCentre(-3, 8), true, false, nullptr));
    // Column -3 lies left of the map, whose columns run from 0 to 8, so the nearest free cell is
    // the first of row 8, three columns from the point asked for.
    EXPECT_NE(ItemOn(0, 8), nullptr);
}

TEST_F(MapAdapterTest, NoRoomMakesNothingAndShowsTheTip) {
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            ASSERT_NE(scene_->grid.AddItem("stone", Map2DragNDrop::DragSize::One, {x, y}), nullptr);
        }
    }
    // 81 here, one stone for each cell of the 9 x 9 map. The same count afterwards shows that a
    // refused spawn leaves no half-made item behind.
    const size_t before = Items().size();
    EXPECT_FALSE(MapAdapter::InstantiateAreaItemOnSelfGridPosition(
        Record(ObjectType::Coin, ObjectSort::None, 1), true, nullptr));
    EXPECT_FALSE(MapAdapter::InstantiateAreaItemOnPosition(ObjectType::Coin, ObjectSort::None, 1, {}, true,
                                                           true, nullptr));
    EXPECT_EQ(scene_->adapter->InstantiateAreaItemInScreenCenter(
                  Record(ObjectType::Coin, ObjectSort::None, 1), true, nullptr),
              nullptr);
    EXPECT_EQ(Items().size(), before);
    // One tip for each of the three refused calls, so every way of spawning reports the lack of
    // room exactly once.
    EXPECT_EQ(scene_->window->mapIsOccupied, 3);
}

TEST_F(MapAdapterTest, RefusesRecordsItCannotMakeAnItemOf) {
    // A level-1 coin is a valid kind, placed without trouble in other tests. What is refused is
    // the record's class: a plain ObjectData is not an AreaItemData.
    EXPECT_FALSE(MapAdapter::InstantiateAreaItemOnSelfGridPosition(
        std::make_shared<SaveSystem::ObjectData>(ObjectType::Coin, ObjectSort::None, 1), true, nullptr));
    // Level 99 has no entry, so the search for the prefab fails and is logged as type, sort and
    // level. A footprint can still be had for such a coin, so the footprint alone does not show
    // that a kind can be made.
    EXPECT_FALSE(MapAdapter::InstantiateAreaItemOnPosition(ObjectType::Coin, ObjectSort::None, 99, {}, true,
                                                           true, nullptr));
    EXPECT_TRUE(log().Contains("Fail to find the prefab of 'Coin:None:99' in area items data;"));
    // A residue's amount lives in its item record: a bare kind has none to give.
    EXPECT_FALSE(MapAdapter::InstantiateAreaItemOnPosition(
        SaveSystem::ObjectData(ObjectType::CoinResidue, ObjectSort::None, 1), {}, true, true, nullptr));
    EXPECT_TRUE(Items().empty());
}

TEST_F(MapAdapterTest, EveryNewItemGetsARecordOfItsOwn) {
    // A basket asked at any level is a level-1 basket with one level-1 dog of its sort; without a
    // sort, basket and dog share one random breed.
    for (const ObjectSort sort : {ObjectSort::Pug, ObjectSort::None}) {
        // Level 3 is asked for on purpose, so that the level 1 checked below can only come from
        // the rule for baskets. The cast gives null if the new record is not a container's.
        const auto basket = std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(
            MapAdapter::GetSpawnData(SaveSystem::ObjectData(ObjectType::Basket, sort, 3)));
        ASSERT_NE(basket, nullptr);
        EXPECT_EQ(basket->level, 1);
        ASSERT_EQ(basket->items.size(), 1u);
        // The dog is compared with the basket's own sort and not with the one asked for: when None
        // is asked, the breed is drawn at random and is known only from the result.
        EXPECT_TRUE(basket->items[0]->Equals(
            &*std::make_shared<SaveSystem::ObjectData>(ObjectType::Dog, basket->itemSort, 1)));
        const auto breeds = MetaWorld::MergeEnumUtility::DogBreeds();
        EXPECT_NE(std::find(breeds.begin(), breeds.end(), basket->itemSort), breeds.end());
    }

    // Trash takes copies of its template's contents: two items never share them, and the template's
    // record is never changed.
    const SpawnPrefs merged(ObjectType::Trash, ObjectSort::None, 1,
                            MetaWorld::SpawnPositionMode::WorldPosition, false, SpawnFromMode::Merge,
                            MetaWorld::SpawnMoveMode::Default, {});
    const SaveSystem::ObjectData trash(ObjectType::Trash, ObjectSort::None, 1);
    // Both spawns use the same preferences and the same kind, so nothing but the facade's copying
    // can keep their contents apart.
    ASSERT_TRUE(
        MapAdapter::InstantiateAreaItemOnPosition(trash, scene_->grid.CellCentre(1, 1), true, true, &merged));
    ASSERT_TRUE(
        MapAdapter::InstantiateAreaItemOnPosition(trash, scene_->grid.CellCentre(3, 1), true, true, &merged));
    const auto first =
        std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(ItemOn(1, 1)->GridItem()->ItemData());
    const auto second =
        std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(ItemOn(3, 1)->GridItem()->ItemData());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->items.size(), 2u);
    // Compares pointers, not values. Both first items are level-1 coins and would be equal by
    // value even if they were properly separate.
    EXPECT_NE(first->items[0], second->items[0]);
    EXPECT_NE(first->Guid(), second->Guid());
    EXPECT_EQ(first->GridPosition(), (engine::Vector2Int{0, 0}));  // the cell is written at the save
    // ObjectState writes the item's current cell into the record and returns that same record. The
    // check for (0, 0) has to come before this call, for afterwards the record reads (1, 1).
    EXPECT_EQ(ItemOn(1, 1)->GridItem()->ObjectState(), first);
    EXPECT_EQ(first->GridPosition(), (engine::Vector2Int{1, 1}));

    // A residue record is copied with its amount, never bound as it is.
    auto residue = Record(ObjectType::WoodResidue, ObjectSort::None, 1);
    residue->additionalData =
        std::make_shared<MetaWorld::ResidueAdditionalData>(12, MetaWorld::Currency::Woods);
    const auto copy = MapAdapter::GetSpawnData(*residue);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, residue);
    EXPECT_NE(copy->additionalData, residue->additionalData);
    // Together with the two pointer checks this shows a deep copy: a new record with new
    // additional data, still holding 12. Casting to a reference throws if the data is of another
    // class, so the test fails instead of reading through null.
    EXPECT_EQ(dynamic_cast<MetaWorld::ResidueAdditionalData&>(*copy->additionalData).amountOfResidue, 12);
}

TEST_F(MapAdapterTest, SpawnsFromTemplatesInTheMiddleOfTheScreen) {
    std::vector<std::string> newOnes;
    // Subscribed before the first spawn, so the final list also proves which items were not
    // announced. The static cast is unchecked and holds only because this test places nothing but
    // area items.
    auto added = Map2dGridManager::OnAddNewDragNDrop().Subscribe([&](Map2dDragNDrop& d) {
        newOnes.push_back(MetaWorld::ToString(static_cast<AreaItemDragNDrop&>(d).GridItem()->ItemType()));
    });

    // Sort Pug and level 5 are both dropped: the record reads None and 1. The call passes no
    // amount either, so the 7 coins checked below are not the caller's doing.
    MapAdapter::SpawnItemFromPrefab(ObjectType::CoinResidue, ObjectSort::Pug, 5, nullptr);
    AreaItemDragNDrop* residue = ItemOn(4, 4);
    ASSERT_NE(residue, nullptr);
    const auto& record = *residue->GridItem()->ItemData();
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.itemSort, ObjectSort::None);
    const auto& amount = dynamic_cast<const MetaWorld::ResidueAdditionalData&>(*record.additionalData);
    EXPECT_EQ(amount.amountOfResidue, 7);
    EXPECT_EQ(amount.currency, MetaWorld::Currency::Coins);

    // A container kind comes as new with the preferences, anything else as not new without them.
    const SpawnPrefs reward(ObjectType::Trash, ObjectSort::None, 1,
                            MetaWorld::SpawnPositionMode::ScreenCenter, false, SpawnFromMode::InGameReward,
                            MetaWorld::SpawnMoveMode::Instantly, {});
    scene_->adapter->InstantiateAreaItemInScreenCenterFromPrefab(reward);
    const SpawnPrefs other(ObjectType::Coin, ObjectSort::None, 1, MetaWorld::SpawnPositionMode::ScreenCenter,
                           false, SpawnFromMode::InGameReward, MetaWorld::SpawnMoveMode::Instantly, {});
    scene_->adapter->InstantiateAreaItemInScreenCenterFromPrefab(other);
    EXPECT_EQ(newOnes, (std::vector<std::string>{"Trash"}));
    // The residue, the trash and the coin. The residue already holds the centre cell, so the later
    // two have to settle on other cells.
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
}

TEST_F(MapAdapterTest, PlacesWhatTheShopSells) {
    std::vector<std::string> bought;
    auto storeBuy = MapAdapter::OnStoreBuy().Subscribe(
        [&](const SaveSystem::ObjectData& d) { bought.push_back(d.ToString()); });
    // Only the length of this list is checked: it gains one entry for each item the grid announces
    // as new.
    std::vector<SpawnFromMode> modes;
    auto added = Map2dGridManager::OnAddNewDragNDrop().Subscribe(
        [&](Map2dDragNDrop&) { modes.push_back(SpawnFromMode::Buy); });

    // The shop's purchase, as the shop will raise it once it has taken the price.
    const auto buy = [](ShopObjectType kind, ObjectType type, ObjectSort sort, int stage) {
        // The braces follow the order of the struct's fields, so the stage comes second here
        // though it is the lambda's last parameter. The results are checked with no step in
        // between, so the purchase is handled while it is being raised.
        MetaWorld::Services::ShopPurchases::Raise(ShopItemShortInfo{{kind, stage, type, sort}});
    };
    buy(ShopObjectType::Builds, ObjectType::CoinsWarehouse, ObjectSort::None, 2);
    AreaItemDragNDrop* warehouse = ItemOn(4, 4);
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(warehouse->GridItem()->ItemType(), ObjectType::CoinsWarehouse);
    // The stage bought becomes the item's level: 2 in, 2 out.
    EXPECT_EQ(warehouse->GridItem()->Level(), 2);
    EXPECT_EQ(warehouse, ItemOn(5, 4));  // two cells wide

    buy(ShopObjectType::Basket, ObjectType::Basket, ObjectSort::Pug, 1);
    buy(ShopObjectType::Basket, ObjectType::Basket, ObjectSort::Pug, 1);
    std::vector<std::shared_ptr<SaveSystem::AreaItemData>> baskets;
    // The warehouse already covers the centre, so the baskets land on cells the test does not fix.
    // They are found by type instead.
    for (AreaItemDragNDrop* item : Items()) {
        if (item->GridItem()->ItemType() == ObjectType::Basket) {
            baskets.push_back(item->GridItem()->ItemData());
        }
    }
    ASSERT_EQ(baskets.size(), 2u);
    EXPECT_NE(baskets[0], baskets[1]);
    EXPECT_NE(baskets[0]->Guid(), baskets[1]->Guid());
    EXPECT_EQ(std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(baskets[0])->items.size(), 1u);

    // Rewards place nothing; a basket whose template holds no contents is refused. Either way the
    // purchase is announced.
    buy(ShopObjectType::Rewards, ObjectType::Coin, ObjectSort::None, 1);
    buy(ShopObjectType::Basket, ObjectType::Basket, ObjectSort::Poodle, 1);
    EXPECT_TRUE(log().Contains("IContainerData not found in the 'Basket.Poodle.1'"));
    // Five purchases were raised: a warehouse, two pug baskets, a reward and a poodle basket. The
    // first three place an item and are announced as new, giving 3 items and 3 entries in modes,
    // while all 5 reach OnStoreBuy.
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_EQ(bought.size(), 5u);
    EXPECT_EQ(bought.front(), "SaveSystem.ObjectData: CoinsWarehouse.None.2");
    EXPECT_EQ(modes.size(), 3u);
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
}

}  // namespace
