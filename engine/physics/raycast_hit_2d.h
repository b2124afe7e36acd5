#pragma once

#include "engine/math/vector2.h"

namespace engine {

class Collider2D;

// One hit of a 2D query. "No hit" has no collider. The collider pointer is valid until the end of the
// current call; keep a Ref<Collider2D> to hold on to it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;          // where the ray met it (its origin when it started inside)
    Vector2 normal;         // of the surface met; against the ray when it started inside
    float distance = 0.0f;  // along the ray
    float fraction = 0.0f;  // distance over the ray's length; 0 for a ray without end
    Vector2 centroid;       // the point, for a ray

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
