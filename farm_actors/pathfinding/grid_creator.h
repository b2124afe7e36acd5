#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "farm_actors/pathfinding/i_coords.h"
#include "farm_actors/pathfinding/node_base.h"

namespace Pathfinding::Scripts::Grid {

// The places of the map's path nodes. The nodes are listed row by row, `_gridWidth` to a row (an
// empty entry where the map has no cell): the node at index i, in row r = i / w and column
// c = i mod w, stands at the isometric place (r - c, (r + c) / 2).
class GridCreator final : public engine::Component {
  public:
    // A place on the grid. The cost between two places counts whole steps: each coordinate is cut
    // toward zero first, then 14 per diagonal step and 10 per straight one,
    // 14 * min(dx, dy) + 10 * (max(dx, dy) - min(dx, dy)).
    class SquareCoords final : public ::Scripts::Tiles::ICoords {
      public:
        explicit SquareCoords(engine::Vector2 pos) : pos_(pos) {}
        [[nodiscard]] engine::Vector2 Pos() const override { return pos_; }
        void SetPos(engine::Vector2 pos) override { pos_ = pos; }
        [[nodiscard]] float GetDistance(const ::Scripts::Tiles::ICoords& other) const override;

      private:
        engine::Vector2 pos_;
    };

    // Places in the order (x, then y); equal vectors only.
    struct PositionLess {
        bool operator()(engine::Vector2 a, engine::Vector2 b) const {
            return a.x < b.x || (a.x == b.x && a.y < b.y);
        }
    };
    using Tiles = std::map<engine::Vector2, engine::Ref<::Scripts::Tiles::NodeBase>, PositionLess>;

    // --- Scene data
    void SetGridWidth(int width) { _gridWidth = width; }
    void SetNodes(std::vector<engine::Ref<::Scripts::Tiles::NodeBase>> nodes) { nodeBases = std::move(nodes); }
    [[nodiscard]] int GridWidth() const { return _gridWidth; }

    // The place of the node at that index of the list.
    [[nodiscard]] engine::Vector2 PositionOf(int index) const;
    // Initialises every listed node at its place (keeping its walkable flag) and returns them by place.
    [[nodiscard]] Tiles GenerateGrid() const;

  private:
    int _gridWidth = 14;  // nodes per row
    std::vector<engine::Ref<::Scripts::Tiles::NodeBase>> nodeBases;
};

}  // namespace Pathfinding::Scripts::Grid
