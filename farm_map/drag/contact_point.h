#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace Map2DragNDrop {

// The child of a draggable that marks the item's reference point (its own position) and the corner
// markers of its footprint, in template order (at least four).
class ContactPoint final : public engine::Component {
  public:
    // --- Template data
    void SetPoints(std::span<engine::Transform* const> points);

    // --- Reading
    [[nodiscard]] engine::Transform& Point() const { return transform(); }
    // World x and y of the reference point.
    [[nodiscard]] engine::Vector2 PointV2() const;
    // The live corner markers. Valid until the end of the current call.
    [[nodiscard]] std::vector<engine::Transform*> Points() const;
    // World x and y of every corner marker, a new list on every read.
    [[nodiscard]] std::vector<engine::Vector2> PointsV2() const;
    // With p0..p3 the first four corners: the mean of the centroids of the triangles p0 p1 p3 and
    // p1 p2 p3. The reference point when there are fewer than four.
    [[nodiscard]] engine::Vector2 Center() const;

  private:
    std::vector<engine::Ref<engine::GameObject>> points_;
};

}  // namespace Map2DragNDrop
