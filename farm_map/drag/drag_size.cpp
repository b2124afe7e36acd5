/*
 * Looks size names up in a constant table and gives no value for an unknown name. A new DragSize
 * needs a row here before its name can be parsed.
 */
#include "farm_map/drag/drag_size.h"

#include "engine/serial/enum_names.h"

namespace Map2DragNDrop {
namespace {

constexpr auto kNames = engine::MakeEnumNames<DragSize>({
    {DragSize::One, "One"},
    {DragSize::TwoHorizontal, "TwoHorizontal"},
    {DragSize::TwoVertical, "TwoVertical"},
    {DragSize::ThreeHorizontal, "ThreeHorizontal"},
    {DragSize::ThreeVertical, "ThreeVertical"},
    {DragSize::Four, "Four"},
    {DragSize::None, "None"},
});

}  // namespace

std::optional<DragSize> ParseDragSize(std::string_view name) {
    return kNames.Parse(name);
}

}  // namespace Map2DragNDrop
