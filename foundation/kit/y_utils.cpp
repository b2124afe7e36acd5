/*
 * Formats colours as hex text, measures paths for movement timing and asks the event system
 * whether the pointer is over the interface. Both path forms end in the same sum, the transform
 * form first copying the positions out. The two pointer tests differ in source: one casts afresh
 * at the mouse position, the other asks the event system about the mouse and then the first touch.
 */
#include "foundation/kit/y_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Zeth {
namespace {

// Rounds before clamping: 0.5 gives 127.5, then 128, printed as 80, while 1.2 gives 306 and is cut
// to 255. The clamp also keeps each channel to two hex digits.
int Channel(float value) {
    return std::clamp(static_cast<int>(std::lround(value * 255.0f)), 0, 255);
}

}  // namespace

std::string YUtils::ToHtmlStringRgba(engine::Color color) {
    // Exactly the '#', eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(color.r), Channel(color.g),
                  Channel(color.b), Channel(color.a));
    return text;
}

std::vector<engine::Vector3> YUtils::TransformToVectorPath(
    std::span<const engine::Transform* const> transforms) {
    std::vector<engine::Vector3> path;
    path.reserve(transforms.size());
    for (const engine::Transform* transform : transforms) {
        // Each pointer is dereferenced, so the span must hold no null.
        path.push_back(transform->position());
    }
    return path;
}

float YUtils::CalculatePathDuration(std::span<const engine::Vector3> points, engine::Vector3 start,
                                    float speed, bool run, float runSpeed, bool jump, float jumpSpeed) {
    float length = 0.0f;
    engine::Vector2 from(start);
    for (const engine::Vector3& point : points) {
        length += engine::Vector2::Distance(from, engine::Vector2(point));
        from = engine::Vector2(point);
    }
    // `speed` works as seconds per unit, so a larger value takes longer. From (0, 0) through (3,
    // 4) to (3, 10) the length is 5 + 6 = 11; at 0.2 that is 2.2 s, and a runSpeed of 0.5 makes it
    // 1.1 s. Running and jumping together apply both factors.
    float duration = length * speed;
    if (run) {
        duration *= runSpeed;
    }
    if (jump) {
        duration *= jumpSpeed;
    }
    return duration;
}

float YUtils::CalculatePathDuration(std::span<const engine::Transform* const> transforms,
                                    engine::Vector3 start, float speed, bool run, float runSpeed, bool jump,
                                    float jumpSpeed) {
    const std::vector<engine::Vector3> points = TransformToVectorPath(transforms);
    return CalculatePathDuration(points, start, speed, run, runSpeed, jump, jumpSpeed);
}

bool YUtils::IsPointerOverUIObject() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    return !events->RaycastAll(engine::Vector2(engine::Input::mousePosition())).empty();
}

bool YUtils::IsPointerOverGameObject() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    if (events->IsPointerOverGameObject()) {
        return true;
    }
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            // Touches are tracked under their finger id, while the call without an argument asks
            // about the mouse. In later phases of the touch the answer is false.
            return events->IsPointerOverGameObject(touch.fingerId);
        }
    }
    return false;
}

}  // namespace Zeth
