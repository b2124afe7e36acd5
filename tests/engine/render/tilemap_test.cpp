/*
 * Checks the tilemap's arithmetic between cells and world points, its store of tiles and colours,
 * and the draws its renderer makes. All tests share a grid with oblong cells placed off the
 * origin, so swapped axes or a forgotten grid offset would change the numbers. Only the drawing
 * test adds a camera and steps a frame; the others read the map directly.
 */
#include "engine/render/tilemap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Vector3;
using engine::Vector3Int;

class TilemapTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        auto* gridObject = engine::GameObject::Create("Grid");
        gridObject->AddComponent<engine::Grid>()->SetCellSize({0.5f, 0.25f, 0});
        gridObject->transform().SetPosition({10, 0, 0});
        // The map hangs under the grid, from which it takes both the cell size and the offset of
        // 10. It has no offset of its own.
        auto* mapObject = engine::GameObject::Create("Tilemap", gridObject);
        tilemap_ = mapObject->AddComponent<engine::Tilemap>();
    }
    engine::Tilemap* tilemap_ = nullptr;
};

// Shows which cell asked: its sprite is named after the position.
class NamingTile final : public engine::TileBase {
  public:
    // Only the sprite is set; the other fields of data stay as they were handed in.
    void GetTileData(Vector3Int position, const engine::Tilemap&, engine::TileData& data) const override {
        data.sprite = engine::Sprite("cell " + std::to_string(position.x) + "," + std::to_string(position.y));
    }
};

TEST_F(TilemapTest, TurnsCellsIntoWorldPointsAndBack) {
    // A cell's point is its lower left corner: 10 + 2 * 0.5 = 11 and 4 * 0.25 = 1. The centre adds
    // half a cell, 0.25 and 0.125.
    EXPECT_EQ(tilemap_->CellToWorld({2, 4}), Vector3(11, 1, 0));
    EXPECT_EQ(tilemap_->GetCellCenterWorld({2, 4}), Vector3(11.25f, 1.125f, 0));
    EXPECT_EQ(tilemap_->WorldToCell({11.2f, 1.1f, 0}), Vector3Int(2, 4));
    // Cells round down and not towards zero: -0.1 / 0.5 = -0.2 belongs to cell -1. Cutting off the
    // fraction would make cell 0 twice as wide.
    EXPECT_EQ(tilemap_->WorldToCell({9.9f, -0.01f, 0}), Vector3Int(-1, -1));
    for (const Vector3Int cell : {Vector3Int{0, 0}, Vector3Int{-7, 3}, Vector3Int{29, 29}}) {
        // Goes by way of the centre because a corner lies on the border of two cells, where a
        // rounding error could pick the neighbour.
        EXPECT_EQ(tilemap_->WorldToCell(tilemap_->GetCellCenterWorld(cell)), cell);
    }
}

TEST_F(TilemapTest, HoldsTilesByCellWithTheirSpritesAndColours) {
    auto grass = std::make_shared<engine::Tile>(engine::Sprite("grass"), engine::Color::green());
    tilemap_->SetTile({1, 1}, grass);
    tilemap_->SetTile({3, -2}, grass);
    tilemap_->SetTile({0, 5}, std::make_shared<NamingTile>());

    EXPECT_EQ(tilemap_->GetTile({1, 1}), grass.get());
    EXPECT_FALSE(tilemap_->HasTile({2, 2}));
    EXPECT_EQ(tilemap_->GetSprite({3, -2}).name, "grass");
    EXPECT_EQ(tilemap_->GetSprite({0, 5}).name, "cell 0,5");
    EXPECT_EQ(tilemap_->GetColor({1, 1}), engine::Color::green());
    // The colour is set for the cell and not for the tile, so the other cell that shares the same
    // grass stays green.
    tilemap_->SetColor({1, 1}, engine::Color::red());
    EXPECT_EQ(tilemap_->GetColor({1, 1}), engine::Color::red());
    EXPECT_EQ(tilemap_->GetColor({3, -2}), engine::Color::green());
    const auto bounds = tilemap_->cellBounds();
    ASSERT_TRUE(bounds);
    // The bounds are the smallest and largest used coordinate on each axis, both inclusive.
    // Neither corner needs to hold a tile, and here neither does.
    EXPECT_EQ(bounds->first, Vector3Int(0, -2));
    EXPECT_EQ(bounds->second, Vector3Int(3, 5));

    // Setting null removes the tile, which takes the count from three to two.
    tilemap_->SetTile({1, 1}, nullptr);
    EXPECT_EQ(tilemap_->GetUsedTilesCount(), 2);
    tilemap_->ClearAllTiles();
    EXPECT_FALSE(tilemap_->cellBounds());
}

TEST_F(TilemapTest, ItsRendererDrawsEachTileOverItsCell) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    // Puts the grid's origin at the middle of the screen.
    cameraObject->transform().SetPosition({10, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    tilemap_->gameObject().AddComponent<engine::TilemapRenderer>();
    tilemap_->SetTile({0, 0}, std::make_shared<engine::Tile>(engine::Sprite("a")));
    tilemap_->SetTile({1, 0}, std::make_shared<engine::Tile>(engine::Sprite("b")));
    // This cell begins at x = 10 + 400 * 0.5 = 210, far outside the view, so it must produce no
    // draw.
    tilemap_->SetTile({400, 0}, std::make_shared<engine::Tile>(engine::Sprite("far away")));
    Step();

    EXPECT_EQ(renderBackend().DrawnNames(), (std::vector<std::string>{"a", "b"}));
    const engine::DrawCommand* b = renderBackend().Find("b");
    ASSERT_NE(b, nullptr);
    // 5 world units are 960 pixels; cell (1, 0) is centred at (10.75, 0.125).
    EXPECT_NEAR(b->center.x, 540 + 0.75f * 192, 1e-2f);
    EXPECT_NEAR(b->center.y, 960 + 0.125f * 192, 1e-2f);
    // A tile fills its cell whatever its picture's own size: 0.5 * 192 = 96 by 0.25 * 192 = 48.
    EXPECT_NEAR(b->size.x, 96, 1e-2f);
    EXPECT_NEAR(b->size.y, 48, 1e-2f);
}

}  // namespace
