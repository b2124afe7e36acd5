/*
 * Maps each drag size to the cells it covers, as offsets from its first cell, {0, 0}. The arrays
 * have static storage, so a returned span stays valid.
 */
#include "farm_map/grid/footprint.h"

#include <array>

namespace Map2DragNDrop {
namespace {

constexpr std::array<engine::Vector2Int, 1> kOne = {{{0, 0}}};
constexpr std::array<engine::Vector2Int, 2> kTwoHorizontal = {{{0, 0}, {1, 0}}};
constexpr std::array<engine::Vector2Int, 2> kTwoVertical = {{{0, 0}, {0, -1}}};
// Both three-cell shapes are a two by two block short of one corner: {0, -1} here, {1, 0} in the
// vertical one. From cell (4, 7) this covers (4, 7), (5, 7) and (5, 6).
constexpr std::array<engine::Vector2Int, 3> kThreeHorizontal = {{{0, 0}, {1, 0}, {1, -1}}};
constexpr std::array<engine::Vector2Int, 3> kThreeVertical = {{{0, 0}, {0, -1}, {1, -1}}};
constexpr std::array<engine::Vector2Int, 4> kFour = {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}};

}  // namespace

std::span<const engine::Vector2Int> FootprintOffsets(DragSize size) {
    switch (size) {
        case DragSize::TwoHorizontal:
            return kTwoHorizontal;
        case DragSize::TwoVertical:
            return kTwoVertical;
        case DragSize::ThreeHorizontal:
            return kThreeHorizontal;
        case DragSize::ThreeVertical:
            return kThreeVertical;
        case DragSize::Four:
            return kFour;
        // A size without its own case takes a single cell.
        default:
            return kOne;
    }
}

}  // namespace Map2DragNDrop
