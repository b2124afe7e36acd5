// The room checks asked before anything comes onto the map, and the player helper window's tips.

#include "farm_map/facade/map_player_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/testing/world_test.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/items/spawn_records.h"
#include "farm_map/items/template_prototypes.h"
#include "scenes/scene_list.h"
#include "tests/support/map_facade_scene.h"

namespace {

using Map2DragNDrop::DragSize;
using MetaWorld::MapAdapter;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Makes bare kinds with no cell or contents, held by shared pointer because the lists given to the
// room checks and the containers' contents take them that way.
std::shared_ptr<SaveSystem::ObjectData> Kind(ObjectType type, ObjectSort sort = ObjectSort::None,
                                             int level = 1) {
    return std::make_shared<SaveSystem::ObjectData>(type, sort, level);
}

class MapPlayerHelperTest : public engine::test::WorldTest {
  protected:
    // Each test calls this first with a map of its own. There is no scene before it, and the
    // accessors below dereference the scene unchecked.
    void Build(const std::vector<std::string>& rows) {
        scenes::RegisterAll();
        scene_.emplace(hayloft::testing::BuildMapFacadeScene(rows));
        Step();
    }
    MetaWorld::MapPlayerHelper& helper() { return *scene_->helper; }
    MetaWorld::MetaWorldTile* Cell(int x, int y) { return scene_->grid.Cell(x, y); }
    // A failed ASSERT returns from this helper only, so the test goes on after it, but it is still
    // marked as failed.
    void Fill(int x, int y) { ASSERT_NE(scene_->grid.AddItem("stone", DragSize::One, {x, y}), nullptr); }
    // Counts up over the whole test and is never reset, so each check gives the total so far.
    int Tips() const { return scene_->window->mapIsOccupied; }

    std::optional<hayloft::testing::MapFacadeScene> scene_;
};

TEST_F(MapPlayerHelperTest, FootprintsOfKindsComeFromTheirTemplates) {
    Build({"#"});
    // Dogs and puppies take no footprint, even at a level as high as 99. A coin of level 99, by
    // contrast, falls back to one cell.
    EXPECT_EQ(MapAdapter::GetObjectDragSize(ObjectType::Dog, ObjectSort::Pug, 99), DragSize::None);
    EXPECT_EQ(MapAdapter::GetObjectDragSize(ObjectType::Puppy, ObjectSort::Pug, 1), DragSize::None);
    EXPECT_EQ(MapAdapter::GetObjectDragSize(ObjectType::CoinsWarehouse, ObjectSort::None, 1),
              DragSize::TwoHorizontal);
    EXPECT_EQ(MapAdapter::GetObjectDragSize(*Kind(ObjectType::DogsHouse)), DragSize::Four);
    EXPECT_EQ(MapAdapter::GetObjectDragSize(ObjectType::Coin, ObjectSort::None, 99), DragSize::One);
}

TEST_F(MapPlayerHelperTest, AFootprintIsReadAgainOnceItsPrototypeIsGone) {
    Build({"#"});
    const std::string* prefab =
        MetaWorld::SpawnRecords::FindTemplate(ObjectType::CoinsWarehouse, ObjectSort::None, 1);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(MapAdapter::GetObjectDragSize(ObjectType::CoinsWarehouse, ObjectSort::None, 1),
              DragSize::TwoHorizontal);
    // The prototypes go with their scene: the footprint is read again from one built anew.
    const engine::Ref<engine::GameObject> first = MetaWorld::TemplatePrototypes::Get(*prefab);
    // The Ref turns false once its object is destroyed. The step and the check after it make sure
    // the prototype is really gone, otherwise the second reading could pass on the old one.
    engine::Destroy(first.Get());
    Step();
    ASSERT_FALSE(first);
    EXPECT_EQ(MapAdapter::GetObjectDragSize(ObjectType::CoinsWarehouse, ObjectSort::None, 1),
              DragSize::TwoHorizontal);
}

TEST_F(MapPlayerHelperTest, AnswersWhetherTheMapHasRoomAndShowsTheTipWhenItHasNot) {
    // Exactly one free 2 x 2 area, at (0, 1); (2, 0) and (2, 1) are lone free cells.
    Build({"##.", "###", "###"});
    Fill(0, 2);
    Fill(1, 2);
    Fill(2, 2);
    // Five of the eight cells are still free: the two of row 0 and the three of row 1. The tip
    // flag is set, but the tip belongs to a refusal, so the count stays 0.
    EXPECT_TRUE(helper().CanSpawnObject(DragSize::Four, true));
    EXPECT_TRUE(helper().CanSpawnObject(ObjectType::DogsHouse, ObjectSort::None, 1, true));
    EXPECT_EQ(Tips(), 0);

    const std::vector<std::shared_ptr<SaveSystem::ObjectData>> twoHouses{Kind(ObjectType::DogsHouse),
                                                                         Kind(ObjectType::DogsHouse)};
    EXPECT_FALSE(helper().CanSpawnObjects(twoHouses, true));
    EXPECT_EQ(Tips(), 1);
    // Counts how many of the list find room, 1 of the 2 houses. With the flag false the lack of
    // room goes unannounced.
    EXPECT_EQ(helper().CountCanSpawnObjects(twoHouses, false), 1);
    EXPECT_FALSE(MapAdapter::HasFreeSpace(std::vector<DragSize>{DragSize::Four, DragSize::Four}, {}));
    EXPECT_EQ(MapAdapter::FreeSpace(std::vector<DragSize>{DragSize::Four, DragSize::Four}, {}), 1);

    // Footprints are packed greedily in list order: a coin first takes the cell nearest the world's
    // origin, which lies inside the only 2 x 2 area, though it could have gone to (2, 1). The house
    // then finds no room, as its area would reuse the coin's cell.
    const std::vector<std::shared_ptr<SaveSystem::ObjectData>> coinThenHouse{Kind(ObjectType::Coin),
                                                                             Kind(ObjectType::DogsHouse)};
    // The coin and the house need five cells and five are free, yet only the coin is counted. A
    // caller can thus be told there is no room where another order of the list would have fitted.
    EXPECT_EQ(helper().CountCanSpawnObjects(coinThenHouse, false), 1);

    // Taking (0, 1) breaks up the only 2 x 2 area while single cells stay free, so the refusals
    // below are about shape and not about the number of cells.
    Fill(0, 1);
    EXPECT_FALSE(helper().CanSpawnObject(*Kind(ObjectType::DogsHouse), false));
    EXPECT_EQ(Tips(), 1);
    EXPECT_FALSE(helper().CanSpawnObject(*Kind(ObjectType::DogsHouse), true));
    EXPECT_EQ(Tips(), 2);
}

TEST_F(MapPlayerHelperTest, ACellAboutToBeClearedMakesRoomForOneItem) {
    Build({"##", "##"});
    Fill(0, 0);
    Fill(1, 0);
    Fill(0, 1);
    auto* chest = scene_->grid.AddItem("chest", DragSize::One, {1, 1}, ObjectType::Chest);
    ASSERT_NE(chest, nullptr);
    SaveSystem::ContainerItemData contents;
    contents.items = {Kind(ObjectType::Coin)};
    // The chest leaves its cell before what it holds comes out.
    EXPECT_TRUE(MetaWorld::MapPlayerHelper::CanSpawnContainer(&contents, chest->GridItem()));
    EXPECT_FALSE(MetaWorld::MapPlayerHelper::CanSpawnContainer(&contents, nullptr));
    // Two items cannot both take the one cell.
    contents.items.push_back(Kind(ObjectType::Seed));
    EXPECT_FALSE(MetaWorld::MapPlayerHelper::CanSpawnContainer(&contents, chest->GridItem()));
    // One tip for each of the two refusals; this check takes no flag to keep it quiet.
    EXPECT_EQ(Tips(), 2);
    // With no contents there is nothing to place, so the answer is yes even on a full map.
    EXPECT_TRUE(MetaWorld::MapPlayerHelper::CanSpawnContainer(nullptr, chest->GridItem()));

    const std::vector<MetaWorld::MetaWorldTile*> cleared{Cell(1, 1)};
    // The cleared cell is counted once: the first item takes it and the second finds nothing,
    // which gives 1.
    EXPECT_EQ(MapAdapter::FreeSpace(std::vector<DragSize>{DragSize::One, DragSize::One}, cleared), 1);
}

TEST_F(MapPlayerHelperTest, PassesTheOtherTipsToTheWindowAndToleratesItsAbsence) {
    Build({"#"});
    helper().ShowTipLivesMissing();
    helper().ShowTipWarehouseIsFull(ObjectType::CoinsWarehouse);
    EXPECT_EQ(scene_->window->livesMissing, 1);
    EXPECT_EQ(scene_->window->warehousesFull, (std::vector<ObjectType>{ObjectType::CoinsWarehouse}));

    // With the window destroyed, the helper logs a message in place of the tip. The second call
    // covers asking again after the absence has been met once.
    engine::Destroy(&scene_->window->gameObject());
    Step();
    helper().ShowTipMapIsOccupied();
    helper().ShowTipMapIsOccupied();
    EXPECT_TRUE(log().Contains("No player helper window in the scene: its tips are not shown"));
}

}  // namespace
