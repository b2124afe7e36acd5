/*
 * Tests points against the 2D collider taken from its own object on waking; z is ignored, and
 * without a collider no point is inside.
 */
#include "foundation/kit/specific_collider_2d_area.h"

#include "engine/core/game_object.h"

namespace Zeth {

void SpecificCollider2DArea::Awake() {
    collider_ = GetComponent<engine::Collider2D>();
}

bool SpecificCollider2DArea::IsPointIn(engine::Vector3 point) const {
    const engine::Collider2D* collider = collider_.Get();
    return collider != nullptr && collider->OverlapPoint({point.x, point.y});
}

// One outside point decides it. An empty list gives false, while without a collider a list of one
// or more points gives true.
bool SpecificCollider2DArea::IsPointOut(std::span<const engine::Vector3> points) const {
    for (const engine::Vector3& point : points) {
        if (!IsPointIn(point)) {
            return true;
        }
    }
    return false;
}

}  // namespace Zeth
