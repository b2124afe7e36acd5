/*
 * Maps points between the screen and a rectangle in three layers: the world point on its plane,
 * the same point in its own space, and a containment test on that. Without a camera, screen pixels
 * are taken directly as world x and y; with one, a ray is followed to the plane. When the plane is
 * not reached the result is empty, and containment is then false.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    // Interface planes only turn about z, so the rectangle's plane is z = its depth.
    const float planeZ = rect.transform().position().z;
    if (camera == nullptr) {
        return Vector3(screenPoint.x, screenPoint.y, planeZ);
    }
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint));
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(ray.direction.z) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = (planeZ - ray.origin.z) / ray.direction.z;
    // A negative distance puts the plane behind the ray's start: from z -10 with direction z 0.5,
    // a plane at 0 is 20 away, but one at -15 gives -10.
    if (distance < 0.0f) {
        return std::nullopt;
    }
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) {
        return std::nullopt;
    }
    // Local space has the pivot as its origin, matching the space of rect().
    return Vector2(rect.transform().InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.rect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera == nullptr ? Vector2(world) : Vector2(camera->WorldToScreenPoint(world));
}

}  // namespace engine
