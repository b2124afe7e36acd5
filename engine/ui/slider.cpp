/*
 * Keeps a number within a range, turns it into anchors for a fill and a handle, and turns pointer
 * positions back into that number. Changes of value, range and rounding go through Set, which
 * clamps, stores, moves the rectangles and then reports. Drawing and dragging work on a 0..1
 * fraction of the range, and the direction matters only there, as an axis and a possible flip.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (std::isfinite(value)) {
        minValue_ = value;
    }
    Set(value_, true);
    // Set returns early when the value stays the same, yet its fraction may have moved: 5 stands
    // at 0.5 in 0..10 but at about 0.17 in 4..10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (std::isfinite(value)) {
        maxValue_ = value;
    }
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

// The bounds may come in either order, and a NaN or infinite value becomes the lower one.
float Slider::Clamp(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::isfinite(value) ? std::clamp(value, low, high) : low;
    if (wholeNumbers_) {
        // Rounding can step outside a range with fractional ends, hence the second clamp: in
        // 0.5..3.5, 3.5 rounds to 4 and comes back to 3.
        clamped = std::clamp(std::round(clamped), std::ceil(low), std::floor(high));
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    // The rectangles move before the event is raised, so handlers find them matching the new
    // value.
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Raise(value_);
    }
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    // This works for a reversed range too: 4 between a minimum of 10 and a maximum of 0 gives -6 /
    // -10 = 0.6.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    const float t = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = Vector2::zero();
        Vector2 max = Vector2::one();
        if (reversed()) {
            // At n = 0.25 a reversed fill spans 0.75..1 of its parent, a plain one 0..0.25.
            Along(min, axis()) = 1.0f - n;
        } else {
            Along(max, axis()) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = Vector2::zero();
        Vector2 max = Vector2::one();
        Along(min, axis()) = Along(max, axis()) = reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    const RectTransform* area = nullptr;
    if (const RectTransform* handle = handleRect_.Get()) {
        // The handle's parent is measured because the handle itself moves with the value.
        area = handle->parentRect();
    }
    if (area == nullptr) {
        if (const RectTransform* fill = fillRect_.Get()) {
            area = fill->parentRect();
        }
    }
    if (area == nullptr) {
        area = &rectTransform();
    }
    const Canvas* canvas = GetComponentInParent<Canvas>(true);
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *area, data.position, canvas != nullptr ? canvas->eventCamera() : nullptr);
    if (!local) {
        return;
    }
    const Rect r = area->rect();
    Vector2 offset = *local - r.position();
    Vector2 size = r.size();
    const float extent = Along(size, axis());
    if (extent <= 0.0f) {
        return;
    }
    const float t = std::clamp(Along(offset, axis()) / extent, 0.0f, 1.0f);
    // With an extent of 200, a pointer 50 units in gives 0.25, or 0.75 when reversed.
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    Selectable::OnPointerDown(data);
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        UpdateDrag(data);
    }
}

// The value follows the pointer from the first pixel.
void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace engine
