#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A circle of `radius` around `offset`; its object's larger scale scales the radius.
class CircleCollider2D final : public Collider2D {
  public:
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

  private:
    void BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const override;

    float radius_ = 0.5f;  // local units; default 0.5
};

}  // namespace engine
