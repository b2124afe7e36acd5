/*
 * Turns interface rectangles, pointer positions and world points into one another's coordinates,
 * and finds tagged 2D colliders under them. The hit lookups form a chain: the world form projects
 * to a screen point, the single-hit form takes the front of the list form, and the list form casts
 * the ray and filters by tag. Nothing is stored between calls; the forms without a point read the
 * mouse position at the moment of the call.
 */
#include "foundation/kit/y_extensions.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Zeth {
namespace {

// The rectangle's centre relative to its pivot, in its own units.
engine::Vector2 CentreOffset(const engine::RectTransform& rect) {
    // A 100 wide rectangle with a central pivot has x = -50 and gives 0; with its pivot on the
    // left edge x is 0 and the result is 50.
    const engine::Rect r = rect.rect();
    return {r.width * 0.5f + r.x, r.height * 0.5f + r.y};
}

}  // namespace

engine::Vector3 YExtensions::WorldPosition(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even when the
    // rectangle is rotated.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y, 0.0f};
}

engine::Vector2 YExtensions::RelativeToRectTransform(const engine::RectTransform& from,
                                                     const engine::RectTransform& to) {
    engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, from.transform().position());
    // position() is the pivot, so the offset moves the point to the centre, one rectangle unit
    // counting as one pixel.
    screen += CentreOffset(from);
    const engine::Vector2 local =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, nullptr)
            .value_or(engine::Vector2::zero());
    // `local` is measured from the pivot of `to`, so adding it would bring the pivot to the
    // target; subtracting the centre offset brings the centre there instead.
    return to.anchoredPosition() + local - CentreOffset(to);
}

engine::Vector2 YExtensions::TouchToWorldPoint(const engine::Camera& camera) {
    return TouchToWorldPoint(camera, engine::Input::mousePosition());
}

engine::Vector2 YExtensions::TouchToWorldPoint(const engine::Camera& camera, engine::Vector3 screenPoint) {
    // The z of screenPoint is ignored: the camera takes z as the distance from itself, and under a
    // perspective camera x and y depend on it.
    return engine::Vector2(camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera.nearClipPlane()}));
}

std::vector<engine::RaycastHit2D> YExtensions::TouchToRaycastHits(const engine::Camera& camera,
                                                                  engine::Vector3 screenPoint,
                                                                  std::string_view tag) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    // Dropping z leaves a direction of (0, 0) when the camera looks straight along z, which makes
    // the cast a test of the point itself.
    std::vector<engine::RaycastHit2D> hits =
        engine::Physics2D::RaycastAll(engine::Vector2(ray.origin), engine::Vector2(ray.direction));
    if (!tag.empty()) {
        std::erase_if(hits, [tag](const engine::RaycastHit2D& hit) {
            return !hit.collider->gameObject().CompareTag(tag);
        });
    }
    return hits;
}

std::vector<engine::RaycastHit2D> YExtensions::TouchToRaycastHits(const engine::Camera& camera,
                                                                  std::string_view tag) {
    return TouchToRaycastHits(camera, engine::Input::mousePosition(), tag);
}

engine::RaycastHit2D YExtensions::TouchToRaycastHit(const engine::Camera& camera, engine::Vector3 screenPoint,
                                                    std::string_view tag) {
    std::vector<engine::RaycastHit2D> hits = TouchToRaycastHits(camera, screenPoint, tag);
    // A caller must test the collider before using the result, since an empty list gives a default
    // hit.
    return hits.empty() ? engine::RaycastHit2D{} : hits.front();
}

engine::RaycastHit2D YExtensions::TouchToRaycastHit(const engine::Camera& camera, std::string_view tag) {
    return TouchToRaycastHit(camera, engine::Input::mousePosition(), tag);
}

engine::RaycastHit2D YExtensions::WorldToRaycastHit(const engine::Camera& camera, engine::Vector2 worldPoint,
                                                    std::string_view tag) {
    return TouchToRaycastHit(camera, camera.WorldToScreenPoint({worldPoint.x, worldPoint.y, 0.0f}), tag);
}

float YExtensions::GetAnimationClipLenght(const engine::Animator& animator, std::string_view clipName) {
    return animator.GetClipLength(clipName).value_or(0.0f);
}

}  // namespace Zeth
