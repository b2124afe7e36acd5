/*
 * Answers point, circle, box, area and ray queries in two stages: a coarse pass picks colliders by
 * their bounds, then the exact shape test decides. Overlap queries take candidate indexes from the
 * shared PhysicsWorld grid and run them through one filter, while rays refresh the world and walk
 * its whole collider list. Both paths apply the same layer and participation check before touching
 * a shape. Candidate lists belong to the world and last only until its next query, so a list must
 * be used up before another query starts.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {
namespace {

using detail::PhysicsWorld;

bool Eligible(const Collider2D& collider, std::uint32_t layerMask) {
    const int layer = collider.gameObject().layer();
    // The range check comes before the shift, because shifting a 32-bit value by 32 or more, or by
    // a negative amount, is undefined.
    const bool inMask = layer >= 0 && layer < 32 && (layerMask & (std::uint32_t{1} << layer)) != 0;
    return inMask && collider.takesPartInQueries();
}

// Calls test(collider) on each eligible candidate in order; stops after the first hit when `first`.
template <class Test>
std::vector<Collider2D*> Collect(const std::vector<std::uint32_t>& candidates, std::uint32_t layerMask,
                                 bool first, Test test) {
    // The candidates are read in place while the loop runs, so `test` must not start another
    // query. Their order is kept, which makes the first hit the earliest created collider.
    std::vector<Collider2D*> found;
    const auto& colliders = PhysicsWorld::Get().colliders();
    for (const std::uint32_t index : candidates) {
        Collider2D& collider = *colliders[index];
        if (Eligible(collider, layerMask) && test(collider.worldShape())) {
            found.push_back(&collider);
            if (first) {
                break;
            }
        }
    }
    return found;
}

// Goes round the box corner by corner, as the polygon tests need: with size (2,4) at the origin
// and no turn, the corners are (-1,-2), (1,-2), (1,2), (-1,2).
std::vector<Vector2> BoxCorners(Vector2 center, Vector2 size, float angle) {
    const Affine2D place = Affine2D::TRS(Vector3(center), angle, Vector3(1, 1, 1));
    const Vector2 h = size * 0.5f;
    return {place.MultiplyPoint({-h.x, -h.y}), place.MultiplyPoint({h.x, -h.y}),
            place.MultiplyPoint({h.x, h.y}), place.MultiplyPoint({-h.x, h.y})};
}

std::vector<Collider2D*> PointQuery(Vector2 point, std::uint32_t layerMask, bool first) {
    return Collect(PhysicsWorld::Get().CandidatesAt(point), layerMask, first,
                   [point](const detail::WorldShape& shape) { return detail::Contains(shape, point); });
}

std::vector<Collider2D*> CircleQuery(Vector2 center, float radius, std::uint32_t layerMask, bool first) {
    // The square around the circle, given as its lowest corner and its size: center (3,3) with
    // radius 1 gives corner (2,2) and size (2,2). Colliders that meet only its corners are dropped
    // by the exact test.
    const Rect area(center - Vector2(radius, radius), Vector2(2, 2) * radius);
    return Collect(
        PhysicsWorld::Get().CandidatesIn(area), layerMask, first,
        [&](const detail::WorldShape& shape) { return detail::OverlapsCircle(shape, center, radius); });
}

std::vector<Collider2D*> PolygonQuery(const std::vector<Vector2>& polygon, std::uint32_t layerMask,
                                      bool first) {
    // A turned box has bounds larger than itself, so candidates may miss it; OverlapsPolygon
    // settles each one.
    return Collect(PhysicsWorld::Get().CandidatesIn(detail::BoundsOf(polygon)), layerMask, first,
                   [&](const detail::WorldShape& shape) { return detail::OverlapsPolygon(shape, polygon); });
}

std::vector<RaycastHit2D> RayQuery(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                   bool first) {
    std::vector<RaycastHit2D> hits;
    // With length 1, distances along the ray are world units however long the given direction was,
    // and detail::Raycast depends on it.
    const Vector2 along = direction.normalized();
    // The given distance plays no part here, and the hits keep a zero normal, distance and
    // fraction if Vector2 starts at zero.
    if (along == Vector2::zero()) {
        // Along the view axis: what contains the origin.
        for (Collider2D* collider : PointQuery(origin, layerMask, first)) {
            RaycastHit2D hit;
            hit.collider = collider;
            hit.point = hit.centroid = origin;
            hits.push_back(hit);
        }
        return hits;
    }
    // Written as a negation so that NaN is turned away together with negative distances. Zero
    // passes and can still hit what contains the origin.
    if (!(distance >= 0.0f)) {
        return hits;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // Needed before the loop: it closes the null places left by removed colliders, which are
    // dereferenced below, and updates the world shapes.
    world.Refresh();
    for (Collider2D* collider : world.colliders()) {
        if (!Eligible(*collider, layerMask)) {
            continue;
        }
        const detail::WorldShape& shape = collider->worldShape();
        // Spares far colliders the edge-by-edge test.
        if (!detail::RayMeetsRect(shape.bounds, origin, along, distance)) {
            continue;
        }
        if (const auto met = detail::Raycast(shape, origin, along, distance)) {
            RaycastHit2D hit;
            hit.collider = collider;
            hit.point = hit.centroid = met->point;
            hit.normal = met->normal;
            hit.distance = met->distance;
            // A hit at 3 on a ray of length 12 gives 0.25. An infinite or zero length gives 0,
            // which also avoids 0/0.
            hit.fraction = std::isfinite(distance) && distance > 0.0f ? met->distance / distance : 0.0f;
            hits.push_back(hit);
        }
    }
    // The hits were gathered in creation order, and a stable sort keeps that order among equal
    // distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // Cut only after sorting: the loop can't stop at its first hit, since a collider made later
    // may be nearer.
    if (first && hits.size() > 1) {
        hits.resize(1);
    }
    return hits;
}

Collider2D* FirstOf(const std::vector<Collider2D*>& found) {
    return found.empty() ? nullptr : found.front();
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    const auto hits = RayQuery(origin, direction, distance, layerMask, true);
    // A default hit has a null collider and so tests false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    return RayQuery(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    // The one-hit form runs every frame in some games: no list is kept.
    const auto& colliders = PhysicsWorld::Get().colliders();
    // `colliders` refers to the world's own list, so it shows the state after CandidatesAt has
    // brought the grid up to date, and the indexes fit it.
    for (const std::uint32_t index : PhysicsWorld::Get().CandidatesAt(point)) {
        Collider2D& collider = *colliders[index];
        if (Eligible(collider, layerMask) && detail::Contains(collider.worldShape(), point)) {
            return &collider;
        }
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    return PointQuery(point, layerMask, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) {
    // Passing true ends the search at the first match, so the list holds one collider at most.
    return FirstOf(CircleQuery(center, radius, layerMask, true));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask) {
    return CircleQuery(center, radius, layerMask, false);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask) {
    return FirstOf(PolygonQuery(BoxCorners(center, size, angle), layerMask, true));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  std::uint32_t layerMask) {
    return PolygonQuery(BoxCorners(center, size, angle), layerMask, false);
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, std::uint32_t layerMask) {
    // The midpoint and absolute differences make the corner order irrelevant: (4,1) and (0,3) give
    // center (2,2) and size (4,2).
    return OverlapBox((pointA + pointB) * 0.5f,
                      {std::fabs(pointB.x - pointA.x), std::fabs(pointB.y - pointA.y)}, 0.0f, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 pointA, Vector2 pointB, std::uint32_t layerMask) {
    // Same conversion as OverlapArea, but every match is returned.
    return OverlapBoxAll((pointA + pointB) * 0.5f,
                         {std::fabs(pointB.x - pointA.x), std::fabs(pointB.y - pointA.y)}, 0.0f, layerMask);
}

}  // namespace engine
