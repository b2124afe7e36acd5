/*
 * Checks the cells of a small map: how items occupy, reserve and leave them, how a cell drives its
 * collider and path node, and how the map finds cells, orders drawing and locks free cells. An
 * item spanning several cells takes its main cell with Occupy, naming the further ones, and then
 * takes those with OccupyAsQueue. The fixture installs the tutorial progress before it builds the
 * map, and tests set its `complete` flag to bring the path nodes into play.
 */
#include "farm_map/cells/meta_world_tile.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/map_layout.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/services/path_node.h"
#include "farm_map/services/tutorial_progress.h"

namespace {

using MetaWorld::MetaWorldTile;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

struct FakeProgress final : MetaWorld::Services::ITutorialProgress {
    bool IsTutorialComplete() const override { return complete; }
    int LastCompletedStep() const override { return MetaWorld::Services::TutorialProgress::NoStep; }
    bool complete = false;
};

class FakeNode final : public MetaWorld::Services::IPathNode {
  public:
    bool walkable() const override { return walkable_; }
    void SetWalkable(bool value) override { walkable_ = value; }

  private:
    bool walkable_ = true;
};

// A 4 x 3 map of cells 1 unit apart, and items to put on them.
class MapCellsFixture : public engine::test::WorldTest {
  protected:
    MapCellsFixture() {
        MetaWorld::Services::TutorialProgress::Install(&progress_);
        // The first row is y = 0 and x runs from left to right: '-' at (1, 1) makes a cell that is
        // not interactable, and '.' at (3, 2) makes none, which leaves 11 cells of 12.
        const auto layout = MetaWorld::MapLayout::FromJson(
            nlohmann::json::parse(R"({"matrixSize": [4, 3], "rows": ["####", "#-##", "###."]})"), "test");
        map_ = MetaWorld::BuildMapCells(*layout)->GetComponent<MetaWorld::WorldTilemapMeta>();
        Step();
    }

    // Passing false also finds cells that are not interactable, such as (1, 1). The position must
    // have a cell, as the result is dereferenced; (3, 2) has none.
    MetaWorldTile& Cell(int x, int y) { return *map_->GetAreaByGridPosition({x, y}, false); }
    static MetaWorld::GridItem& Item(ObjectType type = ObjectType::AgriculturalCrops) {
        auto* item = engine::GameObject::Create("Item")->AddComponent<MetaWorld::GridItem>();
        item->SetIdentity(type, ObjectSort::None, 1);
        return *item;
    }

    FakeProgress progress_;
    MetaWorld::WorldTilemapMeta* map_ = nullptr;
};

class MetaWorldTileTest : public MapCellsFixture {};
class WorldTilemapMetaTest : public MapCellsFixture {};

TEST_F(MetaWorldTileTest, AnItemOccupiesItsMainCellAndItsFurtherCells) {
    auto& item = Item();
    MetaWorldTile& main = Cell(1, 2);
    MetaWorldTile& further = Cell(2, 2);
    ASSERT_TRUE(main.Occupy(item, {&further}));
    ASSERT_TRUE(further.OccupyAsQueue(item, main));
    EXPECT_EQ(main.OccupiedItem(), &item);
    EXPECT_EQ(further.IsInQueue(), &main);
    EXPECT_EQ(item.HoldPosition().gridPosition, engine::Vector2Int(1, 2));
    EXPECT_EQ(item.HoldPosition().worldPosition.x, main.WorldPosition().x);

    // Called on the main cell alone, this frees the further cell as well and clears its link back.
    main.Release(false);
    EXPECT_FALSE(main.IsOccupied());
    EXPECT_FALSE(further.IsOccupied());
    EXPECT_EQ(further.IsInQueue(), nullptr);
}

TEST_F(MetaWorldTileTest, AnOccupiedCellRefusesEvenItsOwnItem) {
    auto& item = Item(ObjectType::Coin);
    MetaWorldTile& cell = Cell(0, 0);
    ASSERT_TRUE(cell.Occupy(item, {}));
    EXPECT_FALSE(cell.Occupy(item, {}));
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Tile 0 (0, 0) occupied. You try to put: Coin.None;"));
    // A cell taken as a further one is refused in the same way, and the failed call leaves no link
    // behind.
    EXPECT_FALSE(cell.OccupyAsQueue(Item(), Cell(1, 0)));
    EXPECT_EQ(cell.OccupiedItem(), &item);
    EXPECT_EQ(cell.IsInQueue(), nullptr);
}

TEST_F(MetaWorldTileTest, AReservationLetsItsItemInAndOnlyItsItemFreeIt) {
    auto& staying = Item();
    auto& arriving = Item();
    MetaWorldTile& cell = Cell(3, 1);
    ASSERT_TRUE(cell.Occupy(staying, {}));
    // An occupied cell can still be reserved for another item; while that reservation stands, the
    // item in the cell can neither reserve it nor lift the reservation.
    ASSERT_TRUE(cell.Lock(arriving));
    EXPECT_FALSE(cell.Lock(staying));
    EXPECT_FALSE(cell.Unlock(staying));
    EXPECT_TRUE(cell.IsLocked());

    ASSERT_TRUE(cell.Occupy(arriving, {}));  // still marked occupied by the item swapped away
    EXPECT_EQ(cell.OccupiedItem(), &arriving);
    EXPECT_FALSE(cell.IsLocked());
    EXPECT_TRUE(cell.Unlock(staying));  // a free reservation
}

TEST_F(MetaWorldTileTest, TakingOverAReservedCellFreesTheCellsOfTheItemSwappedAway) {
    auto& wide = Item();
    auto& arriving = Item();
    MetaWorldTile& main = Cell(0, 0);
    MetaWorldTile& further = Cell(1, 0);
    ASSERT_TRUE(main.Occupy(wide, {&further}));
    ASSERT_TRUE(further.OccupyAsQueue(wide, main));
    ASSERT_TRUE(main.Lock(arriving));
    // The further cells of the item swapped away are freed by this call, with no Release;
    // otherwise `further` would stay taken by an item that has lost its main cell.
    ASSERT_TRUE(main.Occupy(arriving, {}));
    EXPECT_FALSE(further.IsOccupied());
    EXPECT_EQ(further.IsInQueue(), nullptr);
}

TEST_F(MetaWorldTileTest, AReleaseByAnotherHolderChangesNothing) {
    auto& item = Item();
    MetaWorldTile& cell = Cell(2, 0);
    ASSERT_TRUE(cell.Occupy(item, {}));
    // With a holder given, a release counts only if that holder is the item in the cell.
    cell.Release(false, &Item());
    EXPECT_EQ(cell.OccupiedItem(), &item);
    cell.Release(true, &item);
    EXPECT_FALSE(cell.IsOccupied());
}

TEST_F(MetaWorldTileTest, ThePathNodeFollowsTheCellOnlyOnceTheTutorialIsComplete) {
    engine::GameObject* object = engine::GameObject::Create("Cell");
    auto* node = object->AddComponent<FakeNode>();
    object->AddComponent<engine::BoxCollider2D>();
    auto* cell = object->AddComponent<MetaWorldTile>();
    Step();

    // With the tutorial unfinished the collider follows the flag, but the path node stays
    // walkable.
    cell->SetInteractable(false);
    EXPECT_FALSE(cell->Interactable());
    EXPECT_FALSE(cell->SelfCollider()->enabled());
    EXPECT_TRUE(node->walkable());

    progress_.complete = true;
    // The flag is false already, yet setting it again still reaches the node now that the tutorial
    // is complete.
    cell->SetInteractableFlag(false);
    EXPECT_FALSE(node->walkable());
    cell->SetInteractable(true);
    EXPECT_TRUE(node->walkable());
    EXPECT_TRUE(cell->SelfCollider()->enabled());
    EXPECT_EQ(cell->node(), node);
}

TEST_F(MetaWorldTileTest, APathNodeAddedAfterTheCellIsFoundAtItsFirstUse) {
    engine::GameObject* object = engine::GameObject::Create("Cell");
    auto* cell = object->AddComponent<MetaWorldTile>();
    Step();
    EXPECT_EQ(cell->node(), nullptr);
    // The lookup above found nothing, and that result is not kept as final, so a node added later
    // is still picked up.
    auto* node = object->AddComponent<FakeNode>();
    progress_.complete = true;
    cell->SetInteractableFlag(false);
    EXPECT_EQ(cell->node(), node);
    EXPECT_FALSE(node->walkable());
}

TEST_F(WorldTilemapMetaTest, LooksUpCellsByClampedGridPosition) {
    // The axes are clamped separately: (-3, 40) becomes (0, 2) and (9, -1) becomes (3, 0).
    EXPECT_EQ(map_->GetAreaByGridPosition({-3, 40}, false)->PositionOnTilemap(), engine::Vector2Int(0, 2));
    EXPECT_EQ(map_->GetAreaByGridPosition({9, -1}, false)->PositionOnTilemap(), engine::Vector2Int(3, 0));
    EXPECT_NE(map_->GetAreaByGridPosition({1, 1}, false), nullptr);
    EXPECT_EQ(map_->GetAreaByGridPosition(1, 1), nullptr);  // not interactable
    EXPECT_EQ(map_->GetAreaByGridPosition({3, 2}, false), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Can't find area by grid position: (3, 2)"));
    EXPECT_EQ(Cell(0, 0).gameObject().tag(), "MatrixItem");
    EXPECT_EQ(map_->Tiles().size(), 11u);
}

TEST_F(WorldTilemapMetaTest, SpotlightedItemsDrawAboveTheDarkness) {
    EXPECT_EQ(MetaWorld::WorldTilemapMeta::StaticSize(), engine::Vector2Int(4, 3));
    // The order is y + width - x, here 2 + 4 - 1 = 5. The spotlight adds 200 and gives 205, while
    // the unlit cell (2, 0) stays at 0 + 4 - 2 = 2.
    EXPECT_EQ(map_->GetSortingOrder({1, 2}), 2 + 4 - 1);

    auto& lit = Item();
    auto& other = Item();
    ASSERT_TRUE(Cell(1, 2).Occupy(lit, {}));
    ASSERT_TRUE(Cell(2, 0).Occupy(other, {}));
    const std::vector<MetaWorld::IGridItem*> spotlight{&lit};
    map_->DarknessMapShow(&spotlight);
    EXPECT_EQ(map_->GetSortingOrder({1, 2}), 2 + 4 - 1 + 200);
    EXPECT_EQ(map_->GetSortingOrder({2, 0}), 0 + 4 - 2);

    map_->DarknessMapHide();
    EXPECT_EQ(map_->GetSortingOrder({1, 2}), 2 + 4 - 1);
}

TEST_F(WorldTilemapMetaTest, TheDarknessFadesInOnFixedSteps) {
    engine::GameObject* overlay = engine::GameObject::Create("Darkness");
    auto* sprite = overlay->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({0, 0, 0, 0});
    map_->SetDarknessMapSpriteRenderer(sprite);
    map_->DarknessMapShow();
    // 199 lies between the two groups: unlit cells of this map reach 2 + 4 - 0 = 6 at most, and
    // lit ones start at 201.
    EXPECT_EQ(sprite->sortingOrder(), 199);
    RunFor(0.2);
    EXPECT_GT(map_->DarknessAlpha(), 0.1f);
    EXPECT_LT(map_->DarknessAlpha(), 0.41f);
    // With the 0.2 s before, 0.6 s have passed, enough for the fade to arrive at 0.41 and stay
    // there.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(map_->DarknessAlpha(), 0.41f);
    map_->DarknessMapHide();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(map_->DarknessAlpha(), 0.0f);
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(WorldTilemapMetaTest, TheTutorialLocksOnlyFreeCellsAndUnlocksThem) {
    map_->UnlockLockedMapCells();  // nothing locked yet: nothing happens
    EXPECT_FALSE(Cell(1, 1).Interactable());

    // One cell is occupied and one reserved; neither counts as free, so both stay interactable
    // while (2, 0) is locked.
    ASSERT_TRUE(Cell(0, 0).Occupy(Item(), {}));
    ASSERT_TRUE(Cell(1, 0).Lock(Item()));
    map_->LockFreeMapCells();
    EXPECT_TRUE(Cell(0, 0).Interactable());
    EXPECT_TRUE(Cell(1, 0).Interactable());
    EXPECT_FALSE(Cell(2, 0).Interactable());
    EXPECT_FALSE(Cell(2, 0).SelfCollider()->enabled());

    // Unlocking gives back the cells that locking took, not the whole map, so (1, 1) stays as it
    // was.
    map_->UnlockLockedMapCells();
    EXPECT_TRUE(Cell(2, 0).Interactable());
    EXPECT_FALSE(Cell(1, 1).Interactable());  // was never interactable
}

}  // namespace
