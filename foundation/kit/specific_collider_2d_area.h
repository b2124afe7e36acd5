#pragma once

#include <span>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "foundation/kit/i_specific_area.h"

namespace Zeth {

// The shape of the 2D collider on its own object.
class SpecificCollider2DArea final : public engine::Component, public ISpecificArea {
  public:
    // Whether the collider contains (x, y); false without a collider.
    [[nodiscard]] bool IsPointIn(engine::Vector3 point) const override;
    // True as soon as one point lies outside; false when all lie inside or there are none.
    [[nodiscard]] bool IsPointOut(std::span<const engine::Vector3> points) const;

  private:
    void Awake() override;

    engine::Ref<engine::Collider2D> collider_;  // taken from its object when it wakes
};

}  // namespace Zeth
