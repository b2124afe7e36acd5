#pragma once

#include <initializer_list>

#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Zeth {

// Helpers on interface rectangles.
class RectTransformUtils {
  public:
    // Moves the pivot to the rectangle's centre without moving the rectangle on screen.
    static void CenterPivot(engine::RectTransform& rect);
    // The component-wise product of the vectors; (1, 1) for none.
    [[nodiscard]] static engine::Vector2 MultiplyV2(std::initializer_list<engine::Vector2> items) {
        engine::Vector2 product{1.0f, 1.0f};
        for (const engine::Vector2 item : items) {
            product = {product.x * item.x, product.y * item.y};
        }
        return product;
    }
};

}  // namespace Zeth
