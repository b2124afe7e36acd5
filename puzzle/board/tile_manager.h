#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/tile_controller.h"

namespace InGame {

// Makes the cells of the puzzle grid and finds them by index.
class TileManager final : public engine::Component {
  public:
    // The first tile manager created while it lives; null when none.
    [[nodiscard]] static TileManager* Instance() { return instance().Get(); }

    // Replaces the cells: `size.width` columns of `size.hight` cells, each a `tilePrefab` under
    // `parentTiles` at local position (x, y), its sprite grey.
    void CreateTiles(Size size);
    // The cell at that index; null off the grid. Valid until the end of the current call.
    [[nodiscard]] TileController* GetTile(IntVector2 cell) const;
    // The neighbours (x+1, y), (x-1, y), (x, y+1), (x, y-1) that lie within the level's grid and
    // are Free.
    [[nodiscard]] std::vector<IntVector2> GetListFreeTileAround(IntVector2 cell) const;
    [[nodiscard]] Size gridSize() const { return size_; }

    std::string tilePrefab = "PuzzleTile";                        // template of a cell
    engine::Ref<engine::GameObject> parentTiles;                  // where the cells are placed
    std::vector<std::vector<engine::Ref<TileController>>> tiles;  // tiles[x][y]
    std::vector<engine::Ref<engine::GameObject>> tilesPrefabs;    // the cell objects made

  private:
    void Awake() override;

    static engine::Ref<TileManager>& instance();

    Size size_;
};

}  // namespace InGame
