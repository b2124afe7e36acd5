// The reward spawn helper: a reward container, bare or in a level-1 chest, in the middle of the
// screen; each spawn its own record; a refusal for room reported to the caller. And the kind-to-class
// bridge.

#include "farm_map/items/meta_object_spawn_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm_map/items/container_grid_item.h"
#include "farm_map/items/meta_objects_bridge.h"
#include "tests/support/map_items_scene.h"

namespace {

using MetaGame::MetaObjectSpawnHelper;
using MetaWorld::ContainerGridItem;
using MetaWorld::ObjectType;

// Adds a ready-made reward and a look at the containers on the scene's grid to the map scene.
class MetaObjectSpawnHelperTest : public hayloft::testing::MapItemsTest {
  protected:
    // A chest of level 2 as the reward.
    static MetaObjectSpawnHelper Reward(bool cover) {
        MetaObjectSpawnHelper helper;
        helper.coverInParachute = cover;
        helper.containerItemData = std::make_shared<SaveSystem::ContainerItemData>();
        helper.containerItemData->itemType = ObjectType::Chest;
        helper.containerItemData->itemSort = MetaWorld::ObjectSort::None;
        helper.containerItemData->level = 2;
        // One coin inside, so the reward is a container with contents of its own.
        helper.containerItemData->items.push_back(
            std::make_shared<SaveSystem::ObjectData>(ObjectType::Coin, MetaWorld::ObjectSort::None, 1));
        return helper;
    }
    std::vector<ContainerGridItem*> Containers() {
        std::vector<ContainerGridItem*> found;
        for (auto* item : scene_->grid.grid().GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
            // The cast drops items that are not containers, and the result keeps the grid's order.
            if (auto* container = dynamic_cast<ContainerGridItem*>(item->GridItem())) {
                found.push_back(container);
            }
        }
        return found;
    }
};

TEST_F(MetaObjectSpawnHelperTest, ACoveredRewardComesInALevelOneChestThatReleasesIt) {
    Build({"#####", "#####", "#####"});
    MetaObjectSpawnHelper helper = Reward(true);
    const auto cover = helper.ContainerItemData();
    ASSERT_NE(cover, nullptr);
    // The cover is made once and kept: asking again gives the same record.
    EXPECT_EQ(cover, helper.ContainerItemData());
    EXPECT_EQ(cover->itemType, ObjectType::Chest);
    EXPECT_EQ(cover->level, 1);
    ASSERT_EQ(cover->items.size(), 1u);
    // The cover holds the reward record itself and not a copy.
    EXPECT_EQ(cover->items[0], helper.OriginContainerItemData());

    // Two spawns from one helper must not share a record, or both chests would carry one id and
    // one list of contents.
    ASSERT_TRUE(helper.SpawnContainerData(nullptr));
    ASSERT_TRUE(helper.SpawnContainerData(nullptr));
    Step();
    // Only the level 1 covers are on the map; the level 2 reward is still inside each.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"Chest.1", "Chest.1"}));
    // Two spawns, two records: neither is the kept cover record, and ids differ.
    const std::vector<ContainerGridItem*> chests = Containers();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_NE(chests[0]->GetContainerItemData(), chests[1]->GetContainerItemData());
    EXPECT_NE(chests[0]->GetContainerItemData(), cover);
    EXPECT_NE(chests[0]->ItemData()->Guid(), chests[1]->ItemData()->Guid());

    // Opening one releases the reward container.
    chests[0]->OnTapRelease();
    Step();
    // The opened cover is gone and its level 2 reward stands on the map, while the other chest is
    // untouched.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"Chest.1", "Chest.2"}));
}

TEST_F(MetaObjectSpawnHelperTest, ANoRoomRefusalIsReportedAndSpawnsNothing) {
    // A map of one cell, filled by the decor below, so no spawn can find room.
    Build({"#"});
    ASSERT_NE(Place<MetaWorld::GridItem>(Record(ObjectType::Decor, 1), {0, 0}), nullptr);
    int tips = 0;
    for (const bool cover : {false, true}) {
        SCOPED_TRACE(cover ? "covered" : "bare");
        MetaObjectSpawnHelper helper = Reward(cover);
        EXPECT_FALSE(helper.SpawnContainerData(nullptr));
        Step();
        EXPECT_EQ(Kinds(), std::vector<std::string>{"Decor.1"});
        // Each refusal tells the player once: the window's count is 1 after the bare reward and 2
        // after the covered one.
        EXPECT_EQ(scene_->window->mapIsOccupied, ++tips);
    }
}

TEST_F(MetaObjectSpawnHelperTest, ABareRewardIsTheMapsSpawnRecordOfItsKind) {
    Build({"#####", "#####", "#####"});
    MetaObjectSpawnHelper helper = Reward(false);
    // Without a cover both getters give the same record, so the chest spawned below has the
    // reward's own level, 2.
    EXPECT_EQ(helper.ContainerItemData(), helper.OriginContainerItemData());
    ASSERT_TRUE(helper.SpawnContainerData(nullptr));
    Step();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"Chest.2"});
    // A helper that was given no reward has nothing to spawn and answers null.
    EXPECT_EQ(MetaObjectSpawnHelper().GetSpawnData(), nullptr);
}

TEST(MetaObjectsBridge, NamesTheClassOfEachKindThatHasOne) {
    using MetaGame::MetaObjectsBridge;
    // Two kinds may share a class, so a class name does not lead back to a single kind.
    EXPECT_EQ(MetaObjectsBridge::GetTypeOf(ObjectType::StarBox),
              MetaObjectsBridge::GetTypeOf(ObjectType::Star));
    EXPECT_EQ(MetaObjectsBridge::GetTypeOf(ObjectType::Trash), "MetaWorld.Trash");
    EXPECT_EQ(MetaObjectsBridge::GetTypeOf(ObjectType::CherryFruit), "FruitController");
    // Kinds without a class give nullopt, not an empty name, so a caller has to check before using
    // the result.
    for (ObjectType none : {ObjectType::Thistle, ObjectType::None, ObjectType::CoinResidue, ObjectType::Decor,
                            ObjectType::RecycledBooster, ObjectType::Puppy}) {
        EXPECT_EQ(MetaObjectsBridge::GetTypeOf(none), std::nullopt) << MetaWorld::ToString(none);
    }
}

}  // namespace
