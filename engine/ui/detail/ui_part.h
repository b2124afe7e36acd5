#pragma once

namespace engine::detail {

// What the interface's walks need to know of a component, found with one cast (a cast per kind
// and component made the walks slow): its kind, and whether its object needs a rectangle from
// the moment it is added, so that a child laid out before it wakes finds the parent's rectangle.
class UiPart {
  public:
    enum class Kind { Canvas, Graphic, Group, Mask, Control };

    [[nodiscard]] virtual Kind uiKind() const = 0;
    [[nodiscard]] bool needsRect() const { return uiKind() != Kind::Group; }

  protected:
    UiPart() = default;
    virtual ~UiPart() = default;
    UiPart(const UiPart&) = default;
    UiPart& operator=(const UiPart&) = default;
};

}  // namespace engine::detail
