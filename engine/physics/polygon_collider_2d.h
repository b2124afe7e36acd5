#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A polygon through `points` (moved by `offset`), in order, either winding, convex or not. Fewer than
// three points make a collider that nothing meets.
class PolygonCollider2D final : public Collider2D {
  public:
    PolygonCollider2D();

    [[nodiscard]] std::span<const Vector2> points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  private:
    void BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const override;

    std::vector<Vector2> points_;  // local units; default the unit square around the origin
};

}  // namespace engine
