#pragma once

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// A value between a minimum and a maximum set by dragging, fed by the event system at the input
// step. The value is always within the range (rounded when whole numbers are asked for); its fill
// rectangle stretches and its handle moves to show it. A press or drag on the slider's area (the
// handle's parent, else the fill's parent, else its own rectangle) sets the value under the
// pointer.
class Slider final : public Selectable, public DragHandler, public InitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    [[nodiscard]] float minValue() const { return minValue_; }
    void SetMinValue(float value);  // the value is clamped again, reporting a change
    [[nodiscard]] float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    [[nodiscard]] float value() const { return value_; }
    // Clamped to the range; reports through onValueChanged when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range, 0..1.
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float value);

    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    [[nodiscard]] RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    // After a change; the argument is the new value.
    [[nodiscard]] EventView<float> onValueChanged() { return onValueChanged_.View(); }

  private:
    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    [[nodiscard]] bool reversed() const;
    [[nodiscard]] int axis() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_{"onValueChanged"};
};

}  // namespace engine
