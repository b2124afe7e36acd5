/*
 * Stores the footprint corners as references that may go empty and resolves them afresh on each
 * read. Center builds on PointsV2, which builds on Points, so a vanished corner drops out of all
 * three.
 */
#include "farm_map/drag/contact_point.h"

#include "engine/core/game_object.h"

namespace Map2DragNDrop {

void ContactPoint::SetPoints(std::span<engine::Transform* const> points) {
    points_.clear();
    points_.reserve(points.size());
    for (engine::Transform* point : points) {
        // A skipped null moves later corners up one index, and Center reads them by index.
        if (point != nullptr) {
            points_.emplace_back(&point->gameObject());
        }
    }
}

engine::Vector2 ContactPoint::PointV2() const {
    return engine::Vector2(transform().position());
}

std::vector<engine::Transform*> ContactPoint::Points() const {
    std::vector<engine::Transform*> points;
    points.reserve(points_.size());
    for (const auto& ref : points_) {
        if (engine::GameObject* object = ref.Get()) {
            points.push_back(&object->transform());
        }
    }
    return points;
}

std::vector<engine::Vector2> ContactPoint::PointsV2() const {
    std::vector<engine::Vector2> points;
    points.reserve(points_.size());
    for (const engine::Transform* point : Points()) {
        points.emplace_back(point->position());
    }
    return points;
}

engine::Vector2 ContactPoint::Center() const {
    const std::vector<engine::Vector2> p = PointsV2();
    if (p.size() < 4) {
        return PointV2();
    }
    // The corners p1 and p3 weigh twice as much as p0 and p2. For (0,0), (1,0), (1,1), (0,1) the
    // centroids are (1/3,1/3) and (2/3,2/3), giving (0.5,0.5).
    return ((p[0] + p[1] + p[3]) / 3.0f + (p[1] + p[2] + p[3]) / 3.0f) * 0.5f;
}

}  // namespace Map2DragNDrop
