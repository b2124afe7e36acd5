#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/enum_names.h"

namespace Map2DragNDrop {

// The steps of one touch of a draggable. Append-only.
enum class DragState : std::int32_t {
    Release = 0,
    Tap = 1,
    BeforeDrag = 2,
    Drag = 3,
    CalibratingDrag = 4,
};

inline constexpr auto kDragStateNames = engine::MakeEnumNames<DragState>({
    {DragState::Release, "Release"},
    {DragState::Tap, "Tap"},
    {DragState::BeforeDrag, "BeforeDrag"},
    {DragState::Drag, "Drag"},
    {DragState::CalibratingDrag, "CalibratingDrag"},
});

// The member's name; "Unknown" outside the enumeration.
[[nodiscard]] constexpr std::string_view ToString(DragState state) {
    return kDragStateNames.NameOr(state, "Unknown");
}

}  // namespace Map2DragNDrop
