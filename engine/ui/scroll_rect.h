#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/rect.h"
#include "engine/ui/detail/ui_part.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scroll view, for as long as the component lives: its content rectangle moves within its
// viewport (its own rectangle when none is set; give the viewport a RectMask2D to clip) when
// dragged or scrolled, horizontally, vertically or both.
//
// Movement past the content's edges is free (Unrestricted), pulled back like rubber (Elastic) or
// stopped (Clamped). When the drag ends, the content glides on with its velocity and slows down
// (inertia), on unscaled time, and an elastic one springs back. The normalized position is 0..1 on
// each axis: 0 shows the left or bottom edge of the content, 1 the right or top one.
class ScrollRect final : public Component,
                         public detail::UiPart,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // --- Parts
    [[nodiscard]] RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    [[nodiscard]] RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    // --- Settings
    [[nodiscard]] bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    [[nodiscard]] MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    [[nodiscard]] float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds);  // at least 0
    [[nodiscard]] bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    [[nodiscard]] float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);  // 0..1: the velocity kept after one second
    [[nodiscard]] float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float pixels) { scrollSensitivity_ = pixels; }

    // --- State
    [[nodiscard]] Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    [[nodiscard]] float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

    // After the content moved or changed size (once a frame at most, in LateUpdate); the argument
    // is the normalized position.
    [[nodiscard]] EventView<Vector2> onValueChanged() { return onValueChanged_.View(); }

  private:
    [[nodiscard]] Kind uiKind() const override { return Kind::Control; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    struct Bounds {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 size() const { return max - min; }
    };
    [[nodiscard]] RectTransform& viewRect() const;
    // The view's and the content's extents in the view's space.
    void UpdateBounds(Bounds& view, Bounds& content) const;
    // How far the content must move to be back within its limits after moving by `delta`.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    [[nodiscard]] float Normalized(int axis) const;
    [[nodiscard]] std::optional<Vector2> LocalCursor(Vector2 screenPoint) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;  // s to spring back; default 0.1
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;  // velocity kept after 1 s; default 0.135
    float scrollSensitivity_ = 1.0f;   // pixels per wheel step; default 1

    Vector2 velocity_;  // canvas units per second
    bool dragging_ = false;
    Vector2 pointerStartCursor_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    Bounds previousView_;
    Bounds previousContent_;
    bool hasPrevious_ = false;
    Event<Vector2> onValueChanged_{"onValueChanged"};
};

}  // namespace engine
