/*
 * Registers colliders with the one PhysicsWorld for as long as they live and turns their local
 * shapes into world shapes. Setters store the new value and report the change; reading goes
 * through worldShape(), which has the world refresh first, and a rebuild there calls each
 * collider's BuildWorldShape.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"

namespace engine {

Collider2D::Collider2D() {
    // The derived part does not exist yet, so registering must not call BuildWorldShape, which is
    // still pure virtual here.
    detail::PhysicsWorld::Get().Add(this);
}

Collider2D::~Collider2D() {
    detail::PhysicsWorld::Get().Remove(this);
}

void Collider2D::ShapeChanged() {
    detail::PhysicsWorld::Get().ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

// Rebuild() places colliders without asking this, so a query has to test it on the candidates it
// gets.
bool Collider2D::takesPartInQueries() const {
    return enabled() && gameObject().activeInHierarchy() && !IsDestroying();
}

const detail::WorldShape& Collider2D::worldShape() const {
    detail::PhysicsWorld::Get().Refresh();
    return shape_;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return detail::Contains(worldShape(), point);
}

Rect Collider2D::bounds() const {
    return worldShape().bounds;
}

// --- Boxes, circles and polygons

namespace {

void PlacePolygon(const Affine2D& toWorld, Vector2 offset, std::span<const Vector2> local,
                  detail::WorldShape& shape) {
    shape.kind = detail::WorldShape::Kind::Polygon;
    shape.points.resize(local.size());
    Vector2 sum;
    for (size_t i = 0; i < local.size(); ++i) {
        // The offset is added before the transform, so it turns and scales with the object. A 2 x
        // 1 box with offset (1, 0) on an unturned, unscaled object at (5, 0) spans x from 5 to 7.
        shape.points[i] = toWorld.MultiplyPoint(local[i] + offset);
        sum += shape.points[i];
    }
    // The mean of the corners, not the centre of the area; without corners the mean would divide
    // by zero.
    shape.center = local.empty() ? toWorld.MultiplyPoint(offset) : sum / static_cast<float>(local.size());
    shape.bounds = detail::BoundsOf(shape.points);
}

}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const {
    const Vector2 h = size_ * 0.5f;
    const Vector2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    PlacePolygon(toWorld, offset(), corners, shape);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const {
    shape.kind = detail::WorldShape::Kind::Circle;
    shape.points.clear();
    shape.center = toWorld.MultiplyPoint(offset());
    // The columns (a, c) and (b, d) are the object's x and y axes in the world, and their lengths
    // are its scales whatever the turn. Scale (2, 3) makes a radius of 0.5 into 1.5.
    const float scale = std::max(std::hypot(toWorld.a, toWorld.c), std::hypot(toWorld.b, toWorld.d));
    shape.radius = std::fabs(radius_) * scale;
    shape.bounds = Rect(shape.center - Vector2(shape.radius, shape.radius), Vector2(2, 2) * shape.radius);
}

PolygonCollider2D::PolygonCollider2D()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildWorldShape(const Affine2D& toWorld, detail::WorldShape& shape) const {
    PlacePolygon(toWorld, offset(), points_, shape);
}

}  // namespace engine
