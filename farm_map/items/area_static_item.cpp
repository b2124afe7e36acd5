/*
 * Supplies a scenery object's sprite by finding its renderer anew on each call; without one, a
 * default Sprite is returned.
 */
#include "farm_map/items/area_static_item.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace MetaWorld {

engine::Sprite AreaStaticItem::TileSprite() const {
    const engine::SpriteRenderer* renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    return renderer == nullptr ? engine::Sprite() : renderer->sprite();
}

}  // namespace MetaWorld
