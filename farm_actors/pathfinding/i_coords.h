#pragma once

#include "engine/math/vector2.h"

namespace Scripts::Tiles {

// A path node's place on the isometric grid, and the cost estimate between two places.
class ICoords {
  public:
    virtual ~ICoords() = default;
    [[nodiscard]] virtual engine::Vector2 Pos() const = 0;
    virtual void SetPos(engine::Vector2 pos) = 0;
    [[nodiscard]] virtual float GetDistance(const ICoords& other) const = 0;
};

}  // namespace Scripts::Tiles
