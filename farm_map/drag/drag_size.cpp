#include "farm_map/drag/drag_size.h"

#include <array>

namespace Map2DragNDrop {

std::optional<DragSize> ParseDragSize(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "One", "TwoHorizontal", "TwoVertical", "ThreeHorizontal", "ThreeVertical", "Four", "None"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<DragSize>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Map2DragNDrop
