#pragma once

#include <cstdint>
#include <string_view>

namespace Map2DragNDrop {

// The steps of one touch of a draggable. Append-only.
enum class DragState : std::int32_t {
    Release = 0,
    Tap = 1,
    BeforeDrag = 2,
    Drag = 3,
    CalibratingDrag = 4,
};

// The member's name; "Unknown" outside the enumeration.
[[nodiscard]] constexpr std::string_view ToString(DragState state) {
    switch (state) {
        case DragState::Release:
            return "Release";
        case DragState::Tap:
            return "Tap";
        case DragState::BeforeDrag:
            return "BeforeDrag";
        case DragState::Drag:
            return "Drag";
        case DragState::CalibratingDrag:
            return "CalibratingDrag";
    }
    return "Unknown";
}

}  // namespace Map2DragNDrop
