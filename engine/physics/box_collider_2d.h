#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A rectangle of `size` around `offset`, turned and scaled with its object.
class BoxCollider2D final : public Collider2D {
  public:
    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  private:
    void BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const override;

    Vector2 size_{1.0f, 1.0f};  // local units; default 1 x 1
};

}  // namespace engine
