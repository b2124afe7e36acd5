/*
 * Checks which sprite a tile made from a named template gives out, first on bare tiles and then
 * through a painted tilemap cell. The first test sets a template name, an own sprite and a flag on
 * a fresh tile and reads the sprite back; the second shares one tile with a tilemap and reads the
 * cell. Both look templates up by name, so the fixture registers the scene list before a test body
 * runs.
 */
#include "farm_map/cells/prefab_tile_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/tilemap.h"
#include "engine/testing/world_test.h"
#include "scenes/scene_list.h"

namespace {

using TilemapExtension::PrefabTileBase;

class PrefabTileBaseTest : public engine::test::WorldTest {
  protected:
    PrefabTileBaseTest() { scenes::RegisterAll(); }
};

// Which sprite a tile shows, by its template, its own sprite and whether it takes the template's.
TEST_F(PrefabTileBaseTest, ShowsTheTemplatesPictureUnlessToldOtherwise) {
    struct Case {
        const char* name;
        std::string prefab;
        std::string ownSprite;
        bool useSpriteFromPrefab;
        std::string shown;
    };
    // The last two rows part two cases: with no template name the tile keeps "grass", while a
    // template that has no picture still wins and leaves the name empty.
    const Case cases[] = {
        {"the template's picture", "Coin_1", "", true, "Coin_1"},
        {"it replaces the tile's own", "Coin_1", "grass", true, "Coin_1"},
        {"the tile's own when told so", "Coin_1", "grass", false, "grass"},
        {"told so but without one: the template's", "Coin_1", "", false, "Coin_1"},
        {"no template: the tile's own", "", "grass", true, "grass"},
        {"a template without a picture: none", "MergeVFXItem", "grass", true, ""},
    };
    for (const Case& c : cases) {
        // A new tile for each row, so no sprite or flag carries over.
        PrefabTileBase tile;
        tile.SetPrefab(c.prefab);
        tile.SetTileSprite(engine::Sprite(c.ownSprite));
        tile.SetUseSpriteFromPrefab(c.useSpriteFromPrefab);
        EXPECT_EQ(tile.GetTileSprite().name, c.shown) << c.name;
    }
    EXPECT_EQ(PrefabTileBase().GetAnchor(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(PrefabTileBaseTest, APaintedTilemapShowsTheTemplatesPictureInItsCells) {
    auto tile = std::make_shared<PrefabTileBase>();
    tile->SetPrefab("Chest_1");
    tile->OnEnable();  // takes the picture at once, as the asset does when it has none
    auto* tilemap = engine::GameObject::Create("Tilemap")->AddComponent<engine::Tilemap>();
    tilemap->SetTile({2, 3, 0}, tile);
    EXPECT_EQ(tilemap->GetSprite({2, 3, 0}).name, "Chest_1");
    EXPECT_EQ(tilemap->GetColor({2, 3, 0}), engine::Color::white());
}

}  // namespace
