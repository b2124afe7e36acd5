/*
 * Finds the sprite a painted tile shows, either its own or the picture of its object template, and
 * hands it to the tilemap.
 */
#include "farm_map/cells/prefab_tile_base.h"

#include "engine/core/game_object.h"
#include "farm_map/cells/i_tile_data.h"
#include "farm_map/items/template_prototypes.h"

namespace TilemapExtension {

void PrefabTileBase::GetTileData(engine::Vector3Int /*position*/, const engine::Tilemap& /*tilemap*/,
                                 engine::TileData& tileData) const {
    tileData.sprite = GetTileSprite();
    tileData.color = engine::Color::white();
}

engine::Sprite PrefabTileBase::GetTileSprite() const {
    // The tile's own sprite is used when it has a name and the flag is off, or when no template is
    // set. Otherwise the template is asked at each call, and its answer replaces tileSprite, even
    // with an empty sprite.
    if ((!tileSprite.name.empty() && !useSpriteFromPrefab) || prefab.empty()) {
        return tileSprite;
    }
    engine::GameObject* made = MetaWorld::TemplatePrototypes::Get(prefab);
    const ITileData* data = made == nullptr ? nullptr : made->GetComponentInChildren<ITileData>(true);
    tileSprite = data == nullptr ? engine::Sprite{} : data->TileSprite();
    return tileSprite;
}

void PrefabTileBase::OnEnable() {
    if (tileSprite.name.empty()) {
        (void)GetTileSprite();
    }
}

}  // namespace TilemapExtension
