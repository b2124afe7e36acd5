// Containers: the plain one releasing everything at once (its own cell counted as free), animals
// through the dogs manager, the probability container's uses and their save, and the counts
// container's all-or-nothing release.

#include "farm_map/items/container_grid_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/container_probability_counts_grid_item.h"
#include "farm_map/items/container_probability_grid_item.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "scenes/scene_list.h"
#include "scenes/templates/map_item_templates.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/map_facade_scene.h"
#include "tests/support/recording_animal_creator.h"

namespace {

using hayloft::testing::GridInvariantViolations;
using Map2DragNDrop::AreaItemDragNDrop;
using MetaWorld::ContainerGridItem;
using MetaWorld::MapAdapter;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

std::shared_ptr<SaveSystem::ObjectData> Item(ObjectType type, int level, ObjectSort sort = ObjectSort::None) {
    return std::make_shared<SaveSystem::ObjectData>(type, sort, level);
}

// A level-2 chest's container record without contents.
std::shared_ptr<SaveSystem::ContainerItemData> ChestRecord() {
    auto record = std::make_shared<SaveSystem::ContainerItemData>();
    record->itemType = ObjectType::Chest;
    record->itemSort = ObjectSort::None;
    record->level = 2;
    return record;
}

class ContainerGridItemTest : public engine::test::WorldTest {
  protected:
    // The farm from those rows; a box of level 1 whose every use releases three coins, twice.
    void Build(const std::vector<std::string>& rows) {
        MetaWorld::ScriptableAdapter::Init();
        MetaWorld::MetaObjectItem box =
            *MetaWorld::ScriptableAdapter::MetaGameObjects()->Find(ObjectType::Box, ObjectSort::None, 1);
        box.container = MetaWorld::ContainerContents{{Item(ObjectType::Coin, 1)}, {100}, 2, {{3, 100}}};
        engine::Resources::RegisterTemplate(
            box.prefab, [box](engine::GameObject& root) { scenes::BuildMapItemTemplate(root, box); });
        scenes::RegisterAll();
        scene_.emplace(hayloft::testing::BuildMapFacadeScene(rows));
        Step();
        spawned_ =
            ContainerGridItem::OnSpawnContainerData().Subscribe([this](ContainerGridItem&) { ++released_; });
    }
    // A new farm on an empty save game: the quit saves the old one, which must not come back.
    void Fresh() {
        scene_.reset();
        Restart();
        (void)SaveSystem::SaveSystemCore::RemoveDataFile();
        released_ = 0;
    }
    // An item of that record on its own cell.
    template <class T = ContainerGridItem>
    T* Place(std::shared_ptr<SaveSystem::AreaItemData> record, engine::Vector2Int cell) {
        record->SetGridPosition(cell);
        EXPECT_TRUE(MapAdapter::InstantiateAreaItemOnSelfGridPosition(record, true, nullptr));
        auto* item = dynamic_cast<AreaItemDragNDrop*>(
            scene_->grid.grid().FindDragNDropByTile(scene_->grid.Cell(cell.x, cell.y)));
        return item == nullptr ? nullptr : dynamic_cast<T*>(item->GridItem());
    }
    std::shared_ptr<SaveSystem::AreaItemData> Record(ObjectType type, int level) {
        auto record = std::make_shared<SaveSystem::AreaItemData>();
        record->itemType = type;
        record->itemSort = ObjectSort::None;
        record->level = level;
        return record;
    }
    // The kinds on the map, as "Coin.1", in registration order.
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (AreaItemDragNDrop* item : scene_->grid.grid().GetItemDragNDropsOfType<AreaItemDragNDrop>()) {
            kinds.push_back(MetaWorld::ToString(item->GridItem()->ItemType()) + "." +
                            std::to_string(item->GridItem()->Level()));
        }
        return kinds;
    }

    std::optional<hayloft::testing::MapFacadeScene> scene_;
    int released_ = 0;
    engine::Subscription spawned_;
};

TEST_F(ContainerGridItemTest, APlainContainerReleasesEverythingCountingItsOwnCellAsFree) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool releases;
    };
    for (const Case& c : {Case{"two free cells besides its own", {"###"}, true},
                          Case{"one free cell besides its own", {"##"}, false}}) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        // A chest of level 2: two coins, wood and a crystal... of levels 2, 2 and 1.
        auto* chest = Place(Record(ObjectType::Chest, 2), {0, 0});
        ASSERT_NE(chest, nullptr);
        chest->OnTapRelease();
        Step();
        if (c.releases) {
            EXPECT_THAT(Kinds(), UnorderedElementsAre("Coin.2", "Wood.2", "Crystal.1"));
            EXPECT_EQ(released_, 1);
        } else {
            EXPECT_THAT(Kinds(), ElementsAre("Chest.2"));
            EXPECT_EQ(scene_->window->mapIsOccupied, 1);
            EXPECT_EQ(released_, 0);
        }
        EXPECT_THAT(GridInvariantViolations(scene_->grid.grid()), IsEmpty());
        Fresh();
    }
}

// A container holds what its record names, and its template's contents when the record names none:
// whatever made it (a first launch, a shop, a reward, a lock, an older save) and whatever it saves.
TEST_F(ContainerGridItemTest, AContainerHoldsItsRecordsContentsOrElseItsTemplates) {
    struct Case {
        const char* name;
        std::shared_ptr<SaveSystem::AreaItemData> (*record)();
        std::vector<std::string> holds;
    };
    const std::vector<std::string> templates{"Coin.2", "Wood.2", "Crystal.1"};
    const Case cases[] = {
        {"its own contents",
         []() -> std::shared_ptr<SaveSystem::AreaItemData> {
             auto record = ChestRecord();
             record->items = {Item(ObjectType::Crystal, 3)};
             return record;
         },
         {"Crystal.3"}},
        {"an empty list", []() -> std::shared_ptr<SaveSystem::AreaItemData> { return ChestRecord(); },
         templates},
        {"only nulls",
         []() -> std::shared_ptr<SaveSystem::AreaItemData> {
             auto record = ChestRecord();
             record->items = {nullptr, nullptr};
             return record;
         },
         templates},
        {"no container record",
         []() -> std::shared_ptr<SaveSystem::AreaItemData> {
             auto record = std::make_shared<SaveSystem::AreaItemData>();
             record->itemType = ObjectType::Chest;
             record->itemSort = ObjectSort::None;
             record->level = 2;
             return record;
         },
         templates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({"####"});
        auto* container = Place(c.record(), {0, 0});
        ASSERT_NE(container, nullptr);
        const auto saved = std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(container->ObjectState());
        ASSERT_NE(saved, nullptr);
        std::vector<std::string> holds;
        for (const auto& item : saved->items) {
            if (item != nullptr) {
                holds.push_back(MetaWorld::ToString(item->itemType) + "." + std::to_string(item->level));
            }
        }
        EXPECT_EQ(holds, c.holds);
        container->OnTapRelease();
        Step();
        EXPECT_THAT(Kinds(), ::testing::UnorderedElementsAreArray(c.holds));
        Fresh();
    }
}

TEST_F(ContainerGridItemTest, AnimalsComeFromTheDogsManagerAndTheRestFromTheMap) {
    Build({"####"});
    auto record = std::make_shared<SaveSystem::ContainerItemData>();
    record->itemType = ObjectType::Chest;
    record->itemSort = ObjectSort::None;
    record->level = 1;
    record->items = {Item(ObjectType::Dog, 1, ObjectSort::Pug), Item(ObjectType::Coin, 1)};
    auto* chest = Place(record, {1, 0});
    ASSERT_NE(chest, nullptr);
    const engine::Vector2 at = chest->RootPosition();
    {
        hayloft::testing::RecordingAnimalCreator dogs;
        chest->OnTapRelease();
        EXPECT_THAT(dogs.animals, ElementsAre("Dog.Pug.1"));
        EXPECT_EQ(dogs.positions.front(), at);
    }
    Step();
    EXPECT_THAT(Kinds(), ElementsAre("Coin.1"));

    // Without a dogs manager the dog is logged and the rest still comes.
    auto again = SaveSystem::ContainerItemData::CopyOf(*record);
    again->level = 1;
    Place(again, {3, 0})->OnTapRelease();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No dogs manager to create the animal Dog.Pug.1"));
    Step();
    EXPECT_THAT(Kinds(), ElementsAre("Coin.1", "Coin.1"));
}

TEST_F(ContainerGridItemTest, AProbabilityContainerSpendsAUseOnlyWhenItReleasesAndSavesItsUsesLeft) {
    Build({"###"});
    // Trash of level 1: three uses of a coin or a seed.
    auto* trash = Place<MetaWorld::ContainerProbabilityGridItem>(Record(ObjectType::Trash, 1), {0, 0});
    ASSERT_NE(trash, nullptr);
    EXPECT_EQ(trash->CountTaps(), 3);
    trash->OnTapRelease();
    EXPECT_EQ(trash->CountTaps(), 2);
    EXPECT_EQ(Kinds().size(), 2u);
    auto state = std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(trash->ObjectState());
    ASSERT_NE(state, nullptr);
    const auto* uses = dynamic_cast<const MetaWorld::ContainerProbabilityData*>(state->additionalData.get());
    ASSERT_NE(uses, nullptr);
    EXPECT_EQ(uses->tapsCount, 2);
    EXPECT_EQ(state->items.size(), 2u);

    // The map full: nothing released, no use spent, the tip.
    trash->OnTapRelease();
    ASSERT_EQ(Kinds().size(), 3u);
    trash->OnTapRelease();
    EXPECT_EQ(trash->CountTaps(), 1);
    EXPECT_EQ(scene_->window->mapIsOccupied, 1);
    EXPECT_EQ(released_, 2);

    // Restored with one use left: gone at its first use, its item on or next to its cell.
    int destroyed = 0;
    const engine::Subscription onDestroyed = trash->OnDestroyed().Subscribe([&] { ++destroyed; });
    scene_->grid.grid().DestroyAreaItem(
        {dynamic_cast<AreaItemDragNDrop*>(scene_->grid.grid().FindDragNDropByTile(scene_->grid.Cell(1, 0)))});
    Step();
    trash->OnTapRelease();
    EXPECT_EQ(destroyed, 1);
    Step();
    EXPECT_EQ(Kinds().size(), 2u);
    EXPECT_THAT(GridInvariantViolations(scene_->grid.grid()), IsEmpty());

    auto saved = Record(ObjectType::Trash, 1);
    saved->additionalData = std::make_shared<MetaWorld::ContainerProbabilityData>(1);
    scene_->grid.grid().DestroyAreaItem(scene_->grid.grid().GetItemDragNDropsOfType<AreaItemDragNDrop>());
    Step();
    EXPECT_EQ(Place<MetaWorld::ContainerProbabilityGridItem>(saved, {1, 0})->CountTaps(), 1);
}

TEST_F(ContainerGridItemTest, ACountsContainerReleasesAllItsDrawsOrNone) {
    Build({"###"});
    auto* box = Place<MetaWorld::ContainerProbabilityCountsGridItem>(Record(ObjectType::Box, 1), {0, 0});
    ASSERT_NE(box, nullptr);
    // Three coins, but two free cells: the box's own cell does not count.
    box->OnTapRelease();
    EXPECT_THAT(Kinds(), ElementsAre("Box.1"));
    EXPECT_EQ(box->CountTaps(), 2);
    EXPECT_EQ(scene_->window->mapIsOccupied, 1);
    Fresh();

    Build({"####"});
    box = Place<MetaWorld::ContainerProbabilityCountsGridItem>(Record(ObjectType::Box, 1), {0, 0});
    box->OnTapRelease();
    EXPECT_THAT(Kinds(), ElementsAre("Box.1", "Coin.1", "Coin.1", "Coin.1"));
    EXPECT_EQ(box->CountTaps(), 1);
    EXPECT_EQ(released_, 1);
}

}  // namespace
