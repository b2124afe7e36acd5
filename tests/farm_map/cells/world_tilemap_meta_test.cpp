// The map and its placement engine: the spotlight covers the map items the engine has registered,
// and the map knows the engine and the region registry of its scene.

#include "farm_map/cells/world_tilemap_meta.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/regions/world_areas.h"
#include "scenes/scene_list.h"
#include "tests/support/grid_fixture.h"

namespace {

using Map2DragNDrop::DragSize;

class WorldTilemapMetaGridTest : public engine::test::WorldTest {
  protected:
    WorldTilemapMetaGridTest() { scenes::RegisterAll(); }
};

TEST_F(WorldTilemapMetaGridTest, TheSpotlightCoversTheItemsThePlacementEngineRegistered) {
    hayloft::testing::FixtureGrid fixture({"####", "####"});
    MetaWorld::WorldTilemapMeta& map = fixture.map();
    EXPECT_EQ(map.GridManager(), &fixture.grid());
    auto* registered = fixture.AddItem("Registered", DragSize::One, {1, 1});
    ASSERT_NE(registered, nullptr);
    // A map item the engine never registered (made from the same template), on a cell of its own.
    auto* stray =
        engine::Resources::Instantiate("Fixture 0 Trash.None.1")->GetComponent<MetaWorld::GridItem>();
    ASSERT_NE(stray, nullptr);
    ASSERT_TRUE(fixture.Cell(3, 0)->Occupy(*stray, {}));

    const int resting = registered->GridItem()->SpriteBaseRenderer()->sortingOrder();
    map.DarknessMapShow();
    EXPECT_EQ(registered->GridItem()->SpriteBaseRenderer()->sortingOrder(), resting + 200);
    EXPECT_EQ(map.GetSortingOrder({1, 1}), 1 + 4 - 1 + 200);
    EXPECT_EQ(map.GetSortingOrder({3, 0}), 0 + 4 - 3) << "not spotlighted";

    map.DarknessMapHide();
    EXPECT_EQ(registered->GridItem()->SpriteBaseRenderer()->sortingOrder(), resting);
}

TEST_F(WorldTilemapMetaGridTest, TheRegionRegistryIsFoundOnFirstUseAndKept) {
    hayloft::testing::FixtureGrid fixture({"##"});
    EXPECT_EQ(fixture.map().VirtualAreas(), nullptr);
    auto* regions = engine::GameObject::Create("WorldAreas")->AddComponent<MetaWorld::WorldAreas>();
    EXPECT_EQ(fixture.map().VirtualAreas(), regions);
    engine::Destroy(&regions->gameObject());
    Step();
    EXPECT_EQ(fixture.map().VirtualAreas(), nullptr);
}

}  // namespace
