#include "engine/math/vector2_int.h"

namespace engine {

std::string ToString(Vector2Int cell) {
    // Appended piece by piece: `"(" + std::to_string(x)` trips GCC 12's -Wrestrict in optimised builds.
    std::string text = "(";
    text += std::to_string(cell.x);
    text += ", ";
    text += std::to_string(cell.y);
    text += ')';
    return text;
}

}  // namespace engine
