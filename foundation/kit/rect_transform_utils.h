#pragma once

namespace engine {
class RectTransform;
}  // namespace engine

namespace Zeth {

// Helpers on interface rectangles.
class RectTransformUtils {
  public:
    // Moves the pivot to the rectangle's centre without moving the rectangle on screen.
    static void CenterPivot(engine::RectTransform& rect);
};

}  // namespace Zeth
