#pragma once

#include "engine/render/sprite.h"

namespace TilemapExtension {

// What stands for an object on the painted tilemap: its sprite.
class ITileData {
  public:
    virtual ~ITileData() = default;
    // None (an empty sprite) when the object has no sprite renderer.
    [[nodiscard]] virtual engine::Sprite TileSprite() const = 0;
};

}  // namespace TilemapExtension
