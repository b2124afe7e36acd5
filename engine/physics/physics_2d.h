#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

// Hit tests over the current world's 2D colliders that take part (enabled, on active objects not
// being destroyed), answered at the moment of the call: no simulation, no clock. World units; layer
// masks hold bit n for object layer n. Callers filter the hits by tag.
//
// Order: ray hits by distance; hits at the same distance, and the colliders of overlap queries, in
// the order the colliders were made. The one-hit forms give the first of that order. Returned
// pointers are valid until the end of the current call.
class Physics2D {
  public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // --- Rays. A zero direction is a ray along the view axis: it meets, at distance 0, every collider
    // that contains the origin (a tap on a top-down map).
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                              float distance = kInfinity,
                                                              std::uint32_t layerMask = kAllLayers);

    // --- Overlaps; edges count
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                                  std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static Collider2D* OverlapCircle(Vector2 center, float radius,
                                                   std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                                   std::uint32_t layerMask = kAllLayers);
    // A box of `size` around `center`, turned by `angle` degrees.
    [[nodiscard]] static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                                std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                                std::uint32_t layerMask = kAllLayers);
    // The axis-aligned area between two opposite corners.
    [[nodiscard]] static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB,
                                                 std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB,
                                                                 std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
