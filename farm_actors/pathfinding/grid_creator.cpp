/*
 * Turns the flat node list into places on the isometric grid and gives each node a coordinate
 * object that prices the way to another place.
 */
#include "farm_actors/pathfinding/grid_creator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Pathfinding::Scripts::Grid {

float GridCreator::SquareCoords::GetDistance(const ::Scripts::Tiles::ICoords& other) const {
    const engine::Vector2 b = other.Pos();
    const int dx = std::abs(static_cast<int>(std::trunc(pos_.x)) - static_cast<int>(std::trunc(b.x)));
    const int dy = std::abs(static_cast<int>(std::trunc(pos_.y)) - static_cast<int>(std::trunc(b.y)));
    // The smaller difference is walked diagonally and the rest straight: dx = 5 and dy = 2 cost 14
    // * 2 + 10 * 3 = 58.
    const int low = std::min(dx, dy);
    const int high = std::max(dx, dy);
    return static_cast<float>(14 * low + 10 * (high - low));
}

engine::Vector2 GridCreator::PositionOf(int index) const {
    // At least 1, so the division below cannot be by zero. With width 14, index 17 is row 1,
    // column 3, at (-2, 2).
    const int width = std::max(_gridWidth, 1);
    const int row = index / width;
    const int col = index % width;
    return {static_cast<float>(row - col), static_cast<float>(row + col) / 2.0f};
}

GridCreator::Tiles GridCreator::GenerateGrid() const {
    Tiles tiles;
    for (size_t i = 0; i < nodeBases.size(); ++i) {
        ::Scripts::Tiles::NodeBase* node = nodeBases[i].Get();
        // An empty entry still uses up its index, so the nodes after it keep their places.
        if (node == nullptr) {
            continue;
        }
        const engine::Vector2 position = PositionOf(static_cast<int>(i));
        node->Init(node->Walkable(), std::make_unique<SquareCoords>(position));
        tiles.emplace(position, node);
    }
    return tiles;
}

}  // namespace Pathfinding::Scripts::Grid
