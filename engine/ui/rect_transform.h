#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

// The rectangle of an interface element, for the life of its object, laid out again whenever it or
// a parent changes rather than on a clock. It sits on the element's object beside its transform,
// which keeps the placement: the position of the pivot relative to the parent's rectangle is the
// transform's local position.
//
// Anchors are fractions of the parent's rectangle (0,0 its lower-left corner, 1,1 its upper-right).
// The anchored position is the pivot's offset from the anchor reference point (the anchors' box
// interpolated by the pivot); the size is the anchors' box plus sizeDelta. A parent without a
// rectangle counts as a zero rectangle at its origin. Changing anchors, pivot or size keeps the
// anchored positions of this element and of every element below it, as parents' sizes change.
// A parent that has an interface component (canvas, image, text, control, scroll view, mask) gets
// its rectangle as soon as a child asks for it, so children can be laid out at once.
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    // The object's rectangle, added when it has none.
    static RectTransform& Require(GameObject& object);

    // --- Layout
    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the anchors' corners.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Sets sizeDelta so that the rectangle is `size` wide or high with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // --- Results
    // The rectangle in its own space: the pivot is the origin.
    [[nodiscard]] Rect rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The parent's rectangle, or null when the parent has none.
    [[nodiscard]] RectTransform* parentRect() const;

  private:
    // The anchor reference point in the parent's rectangle space.
    [[nodiscard]] Vector2 AnchorReference() const;
    [[nodiscard]] Rect ParentRect() const;
    // Applies a change of this rectangle, keeping the anchored positions here and below.
    template <class Change>
    void ChangeKeepingPositions(Change change);

    // The parent's rectangle as last found, while the parent stays the same.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<Component> cachedParentRect_;  // a RectTransform (this class is not complete here)
    // The parent found without a rectangle, while it keeps the same components.
    mutable ObjectId noRectParent_;
    mutable std::pair<size_t, std::uint64_t> noRectStamp_;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};  // default 100 x 100
};

}  // namespace engine
