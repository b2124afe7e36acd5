#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/board/directions.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/state_tile.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

// One piece placed by a level, as its file gives it (data/README.md describes the file).
struct LevelPiece {
    std::size_t index = 0;  // its place in "pieces", for messages
    TCars type = TCars::None;
    IntVector2 cell;
    std::optional<Directions> direction;
    std::optional<int> count;        // hits of a tyre fence or a broken car
    std::optional<int> countTiles;   // cells a barrier closes, its own included
    std::optional<int> countWagons;  // wagons a grain truck pulls
    std::vector<IntVector2> tracks;  // a grain truck's track, from its own cell on
    std::vector<IntVector2> lands;   // an airplane's landing field
};

// A tile of the level's layout: a hidden one cuts its cell out of the board.
struct LevelTile {
    std::size_t index = 0;
    IntVector2 cell;
    TileVisible visible = TileVisible::Hide;
};

// A launch arrow in the ring around the board, pointing in.
struct LevelArrow {
    std::size_t index = 0;
    IntVector2 cell;
    Directions direction = Directions::Up;
};

// A goal counter at the start of the level.
struct LevelCounter {
    std::size_t index = 0;
    TCars name = TCars::None;
    int count = 0;
    int max = 0;
    bool isSpecial = false;
};

// A level as its file gives it.
struct LevelData {
    std::string file;  // as messages name it: "Levels/Level_001.json"
    int level = 0;
    int width = 7;  // inner board, cells
    int hight = 7;
    int countMoves = 0;
    std::vector<TCars> carsList;
    int chestID = -1;
    int crystals = 1;
    int countGrass = 0;
    int countGrassMax = 0;
    bool isVisibleBoosters = false;
    std::vector<LevelTile> tiles;
    std::vector<LevelArrow> arrows;  // every ring cell beside the board when the file names none
    std::vector<LevelPiece> pieces;
    std::vector<LevelCounter> counters;

    [[nodiscard]] Size inner() const { return {width, hight}; }
    [[nodiscard]] Size grid() const { return {width + 2, hight + 2}; }
    [[nodiscard]] bool OnGrid(IntVector2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width + 2 && cell.y < hight + 2;
    }
    [[nodiscard]] bool OnBoard(IntVector2 cell) const {
        return cell.x >= 1 && cell.y >= 1 && cell.x <= width && cell.y <= hight;
    }
    [[nodiscard]] bool IsCutOut(IntVector2 cell) const;
};

// One thing wrong with a level file: the field ("pieces[3].cell") and what is wrong with it.
struct LevelError {
    std::string field;
    std::string message;
};

// "FILE: FIELD: MESSAGE", the form the game's log and the level tool print.
[[nodiscard]] std::string Describe(const std::string& file, const LevelError& error);

}  // namespace InGame
