#pragma once

#include "engine/core/component.h"
#include "engine/math/affine2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/physics/detail/world_shape.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

// Base of the 2D colliders that the physics queries (Physics2D) find. A collider takes part while it
// is enabled and its object is active and not being destroyed; it is placed by its object's
// transform (position, rotation and scale, parents included). There is no simulation: colliders
// are only found.
class Collider2D : public Component {
  public:
    ~Collider2D() override;
    Collider2D(const Collider2D&) = delete;
    Collider2D& operator=(const Collider2D&) = delete;

    // --- Shape
    // From the object's origin, in its local units.
    [[nodiscard]] Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // --- Where it is now
    [[nodiscard]] bool takesPartInQueries() const;
    // Whether the world point lies inside (edges included), enabled or not.
    [[nodiscard]] bool OverlapPoint(Vector2 point) const;
    // The world rectangle around it.
    [[nodiscard]] Rect bounds() const;
    // Its shape in the world; valid until a transform or collider next changes.
    [[nodiscard]] const detail::WorldShape& worldShape() const;

  protected:
    Collider2D();
    // Subclasses call it when their shape changes.
    static void ShapeChanged();

  private:
    friend class detail::PhysicsWorld;
    virtual void BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const = 0;

    Vector2 offset_;
    detail::WorldShape shape_;
    size_t index_ = 0;  // place among all colliders, in creation order
};

}  // namespace engine
