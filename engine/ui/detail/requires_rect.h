#pragma once

namespace engine::detail {

// Marks the interface components whose object needs a rectangle from the moment they are added:
// a child laid out before they wake then finds its parent's rectangle (see RectTransform).
class RequiresRect {
  protected:
    RequiresRect() = default;
    ~RequiresRect() = default;
};

}  // namespace engine::detail
