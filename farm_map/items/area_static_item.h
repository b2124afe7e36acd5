#pragma once

#include "engine/core/component.h"
#include "farm_map/cells/i_tile_data.h"

namespace MetaWorld {

// Scenery that only shows its sprite on the painted tilemap.
class AreaStaticItem final : public engine::Component, public TilemapExtension::ITileData {
  public:
    // The sprite of a renderer on this object, else of the first one among its children.
    [[nodiscard]] engine::Sprite TileSprite() const override;
};

}  // namespace MetaWorld
