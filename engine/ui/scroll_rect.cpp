/*
 * Moves a content rectangle within a view in answer to drags, the wheel and its own momentum.
 * UpdateBounds measures both in the view's space, and CalculateOffset turns that into the
 * correction that brings the content back to its limits, which the drag, wheel and frame steps
 * apply as the movement type asks. OnBeginDrag records the start that OnDrag measures from.
 * LateUpdate springs or glides released content, derives velocity_ from a drag, and last compares
 * with the previous frame to raise onValueChanged_.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overStretching` past its edge moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Approaches viewSize without reaching it. With a view of 200, a pull of 100 shows as (1 - 1 /
    // 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`: it gets there in about smoothTime without
// overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x. It stays between 0 and 1 for positive x, so a long frame does not blow up
    // the spring.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform::Require(gameObject());
}

// The next LateUpdate then records a baseline without raising the event.
void ScrollRect::OnEnable() {
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    hasPrevious_ = false;
}

// A value that is not finite falls back to the default. 0 is accepted, since SmoothDamp sets its
// own floor before dividing.
void ScrollRect::SetElasticity(float seconds) {
    elasticity_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.1f;
}

void ScrollRect::SetDecelerationRate(float rate) {
    decelerationRate_ = std::isfinite(rate) ? std::clamp(rate, 0.0f, 1.0f) : 0.135f;
}

RectTransform& ScrollRect::viewRect() const {
    return viewport_ ? *viewport_.Get() : RectTransform::Require(gameObject());
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& content) const {
    const RectTransform& viewRectangle = viewRect();
    const Rect r = viewRectangle.rect();
    view = {r.min(), r.max()};
    const RectTransform* contentRect = content_.Get();
    if (contentRect == nullptr) {
        content = view;
        return;
    }
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : contentRect->GetWorldCorners()) {
        const Vector2 p(viewRectangle.transform().InverseTransformPoint(corner));
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 pivot = contentRect->pivot();
    const Vector2 viewSize = view.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Along(viewSize, axis) - Along(size, axis);
        if (excess > 0.0f) {
            // Holds the pivot's place while the box grows. For a view 100 wide and content from 20
            // to 60, pivot 0 moves the center from 40 to 70, so the box runs from 20 to 120 and
            // the left edge stays; pivot 1 gives -40 to 60.
            Along(center, axis) -= excess * (Along(pivot, axis) - 0.5f);
            Along(size, axis) = Along(viewSize, axis);
        }
    }
    content = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    Bounds view;
    Bounds content;
    UpdateBounds(view, content);
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) {
            continue;
        }
        // For a view of 0..100 and content of 0..300, a delta of 20 opens a gap on the left and
        // gives -20; a delta of -220 puts the right edge at 80 and gives 20. UpdateBounds makes
        // the content at least as large as the view, so both gaps cannot open at once. The small
        // tolerance absorbs rounding.
        const float min = Along(content.min, axis) + Along(delta, axis);
        const float max = Along(content.max, axis) + Along(delta, axis);
        const float minOffset = Along(view.min, axis) - min;
        const float maxOffset = Along(view.max, axis) - max;
        if (minOffset < -0.001f) {
            Along(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            Along(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->anchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

std::optional<Vector2> ScrollRect::LocalCursor(Vector2 screenPoint) const {
    const Canvas* canvas = GetComponentInParent<Canvas>(true);
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), screenPoint, canvas != nullptr ? canvas->eventCamera() : nullptr);
}

// [SECTION] Dragging and the wheel

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    // A press stops a glide before it is known whether a drag follows.
    velocity_ = Vector2::zero();
}

// From where the finger went down, so that the content stays under it once the drag begins.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const RectTransform* content = content_.Get();
    const auto cursor = LocalCursor(data.pressPosition);
    if (content == nullptr || !cursor) {
        return;
    }
    pointerStartCursor_ = *cursor;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const RectTransform* content = content_.Get();
    const auto cursor = LocalCursor(data.position);
    if (!dragging_ || content == nullptr || !cursor) {
        return;
    }
    // Measured from the drag's start rather than added up per event, so the rubber's shortening
    // does not accumulate and the content lines up again when the pointer returns.
    Vector2 position = contentStartPosition_ + (*cursor - pointerStartCursor_);
    // CalculateOffset reads the bounds at the content's present place, so the delta is relative to
    // that and not to the start.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Bounds view;
        Bounds bounds;
        UpdateBounds(view, bounds);
        for (int axis = 0; axis < 2; ++axis) {
            if (Along(offset, axis) != 0.0f) {
                // offset has just brought the content to its edge and points inward, so
                // subtracting lets it out again by the reduced amount: 100 past the edge in a view
                // of 200 gives an offset of -100 and ends about 43 past.
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(view.size(), axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    // velocity_ is kept, for LateUpdate to glide on with.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    // The wheel up shows what is above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be pushed past its edge here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

// [SECTION] The frame

void ScrollRect::LateUpdate() {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) {
        const Vector2 offset = CalculateOffset(Vector2::zero());
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = content->anchoredPosition();
            const bool enabled[2] = {horizontal_, vertical_};
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = Along(velocity_, axis);
                if (!enabled[axis]) {
                    speed = 0.0f;
                } else if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                    // The spring runs even with inertia off. speed refers into velocity_, so
                    // momentum passes from the glide into the spring and on to the next frame,
                    // until it falls below 1 unit per second and is dropped.
                    float& p = Along(position, axis);
                    p = SmoothDamp(p, p + Along(offset, axis), speed, elasticity_, dt);
                    if (std::abs(speed) < 1.0f) {
                        speed = 0.0f;
                    }
                } else if (inertia_) {
                    // The power makes the slowdown independent of frame rate: at 0.135, a speed of
                    // 1000 falls to about 367 after half a second and 135 after a whole one.
                    speed *= std::pow(decelerationRate_, dt);
                    if (std::abs(speed) < 1.0f) {
                        speed = 0.0f;
                    }
                    Along(position, axis) += speed * dt;
                } else {
                    speed = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                position += CalculateOffset(position - content->anchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // previousPosition_ still holds last frame's place here and is overwritten further
            // down. Blending evens out jerky pointer movement: at 60 frames per second, velocity_
            // goes about a sixth of the way each frame.
            const Vector2 moved = (content->anchoredPosition() - previousPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
        }
    }
    Bounds view;
    Bounds bounds;
    UpdateBounds(view, bounds);
    const Vector2 position = content->anchoredPosition();
    const bool changed = !hasPrevious_ || position != previousPosition_ || view.min != previousView_.min ||
                         view.max != previousView_.max || bounds.min != previousContent_.min ||
                         bounds.max != previousContent_.max;
    // Stored before the event is raised, so a handler that moves the content is noticed as a
    // change in the next frame.
    previousPosition_ = position;
    previousView_ = view;
    previousContent_ = bounds;
    if (changed && hasPrevious_) {
        onValueChanged_.Raise(normalizedPosition());
    }
    hasPrevious_ = true;
}

// [SECTION] Normalized position

float ScrollRect::Normalized(int axis) const {
    Bounds view;
    Bounds content;
    UpdateBounds(view, content);
    const float contentSize = Along(content.size(), axis);
    const float viewSize = Along(view.size(), axis);
    if (contentSize - viewSize <= 1e-4f) {
        return Along(view.min, axis) > Along(content.min, axis) ? 1.0f : 0.0f;
    }
    // A view of 0..100 over content of -50..250 gives 50 / 200 = 0.25. Content pulled past its
    // edge gives values outside 0..1.
    return (Along(view.min, axis) - Along(content.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {Normalized(0), Normalized(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr || !std::isfinite(value)) {
        return;
    }
    Bounds view;
    Bounds bounds;
    UpdateBounds(view, bounds);
    const float hidden = Along(bounds.size(), axis) - Along(view.size(), axis);
    // Solves Normalized for the content's lower edge: with the view at 0..100 and 200 hidden, 0.25
    // wants that edge at -50, and the position shifts by the difference. value is not clamped, and
    // horizontal_ and vertical_ are not consulted.
    const float wantedMin = Along(view.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float moved = Along(position, axis) + wantedMin - Along(bounds.min, axis);
    if (std::abs(Along(position, axis) - moved) > 0.01f) {
        Along(position, axis) = moved;
        content->SetAnchoredPosition(position);
        Along(velocity_, axis) = 0.0f;
    }
}

}  // namespace engine
