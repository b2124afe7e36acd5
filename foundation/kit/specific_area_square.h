#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "foundation/kit/i_specific_area.h"

namespace Zeth {

// A rectangle of half-extents `areaSize` around its object (x and y; z is ignored).
class SpecificAreaSquare final : public engine::Component, public ISpecificArea {
  public:
    // Strictly inside: a point on the edge is out, and a zero area holds nothing.
    [[nodiscard]] bool IsPointIn(engine::Vector3 point) const override;

    void SetAreaSize(engine::Vector2 halfExtents) { areaSize_ = halfExtents; }
    [[nodiscard]] engine::Vector2 areaSize() const { return areaSize_; }
    void SetScaleOnStart(bool value) { scaleOnStart_ = value; }

  private:
    // With `scaleOnStart`, fits the area to the main camera's zoom (nominal at orthographic size 5).
    void Start() override;

    engine::Vector2 areaSize_;   // world units, half-extents; default (0, 0)
    bool scaleOnStart_ = false;  // default false
};

}  // namespace Zeth
