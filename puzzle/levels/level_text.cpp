/*
 * Draws a level as plain text: a heading, a picture of the grid and a list of the pieces. The
 * picture is built in layers on rows of characters, first the board cells, then the launch arrows,
 * then the pieces, each layer writing over the one before. Where pieces share a cell, a rank kept
 * beside each character decides which one shows. Row 0 is the bottom of the board, so the rows are
 * printed in reverse.
 */
#include "puzzle/levels/level_text.h"

#include <sstream>
#include <vector>

#include "puzzle/board/puzzle_utils.h"

namespace InGame {
namespace {

// Directions with no arrow shape of their own, such as None, show as a question mark, so an arrow
// left without a way inward stands out.
char ArrowSymbol(Directions direction) {
    switch (direction) {
        case Directions::Down:
            return 'v';
        case Directions::Left:
            return '<';
        case Directions::Right:
            return '>';
        case Directions::Up:
            return '^';
        default:
            return '?';
    }
}

// Which piece of a cell the board shows: the one that holds it before the ones lying on it.
int ShowRank(TCars type) {
    // Ranks start at 1 because Board gives a cell without a piece 0, so even the lowest piece gets
    // drawn.
    if (PuzzleUtils::IsTractor(type) || type == TCars::Cow || type == TCars::Block || type == TCars::Tire ||
        type == TCars::BrokenCar || type == TCars::Smog || type == TCars::Barrier || type == TCars::Truck ||
        type == TCars::SignBlockade) {
        return 3;
    }
    if (PuzzleUtils::IsLock(type)) {
        return 2;
    }
    return 1;
}

}  // namespace

// Each type has its own case and there is no default, so a compiler can warn when a new type lacks
// a symbol. Symbols must stay distinct, also from the dot and the arrow characters, and case
// counts: T is a Truck and t a Trailer.
char LevelText::Symbol(TCars type) {
    switch (type) {
        case TCars::TractorBlue:
            return 'B';
        case TCars::TractorGreen:
            return 'G';
        case TCars::TractorRed:
            return 'R';
        case TCars::TractorYellow:
            return 'Y';
        case TCars::TractorViolet:
            return 'V';
        case TCars::Cow:
            return 'C';
        case TCars::Block:
            return '#';
        case TCars::Tire:
            return 'O';
        case TCars::Snow:
            return '*';
        case TCars::Blockade:
            return 'L';
        case TCars::Airplane:
            return 'A';
        case TCars::Truck:
            return 'T';
        case TCars::ArrowSwitchDirection:
            return '+';
        case TCars::TowTruck:
            return 'W';
        case TCars::MonsterTruck:
            return 'M';
        case TCars::Combine:
            return 'H';
        case TCars::Trailer:
            return 't';
        case TCars::Four:
            return '4';
        case TCars::BrokenCar:
            return 'X';
        case TCars::Tarpaliun:
            return 'P';
        case TCars::SleepCloud:
            return 'Z';
        case TCars::Grass:
            return 'g';
        case TCars::Smog:
            return 'S';
        case TCars::Barrier:
            return '|';
        case TCars::SignBlockade:
            return '!';
        case TCars::None:
            break;
    }
    return '?';
}

std::string LevelText::Board(const LevelData& level) {
    const Size grid = level.grid();
    std::vector<std::string> rows(static_cast<std::size_t>(grid.hight),
                                  std::string(static_cast<std::size_t>(grid.width), ' '));
    // The rank of the piece now shown in each cell, 0 while there is none.
    std::vector<std::vector<int>> ranks(rows.size(),
                                        std::vector<int>(static_cast<std::size_t>(grid.width), 0));
    // Gives null off the grid. Reading a level file does not check where cells lie, so an arrow or
    // a piece may be outside and is then left out of the picture.
    const auto at = [&](IntVector2 cell) -> char* {
        if (!level.OnGrid(cell)) {
            return nullptr;
        }
        return &rows[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)];
    };
    // Starts at 1 because the outermost cells form the ring, which stays blank until an arrow is
    // drawn there.
    for (int y = 1; y <= level.hight; ++y) {
        for (int x = 1; x <= level.width; ++x) {
            *at({x, y}) = level.IsCutOut({x, y}) ? ' ' : '.';
        }
    }
    for (const LevelArrow& arrow : level.arrows) {
        if (char* c = at(arrow.cell)) {
            *c = ArrowSymbol(arrow.direction);
        }
    }
    for (const LevelPiece& piece : level.pieces) {
        char* c = at(piece.cell);
        if (c == nullptr) {
            continue;
        }
        int& rank = ranks[static_cast<std::size_t>(piece.cell.y)][static_cast<std::size_t>(piece.cell.x)];
        // Only a higher rank replaces what is shown, so a Cow, at 3, covers a piece of rank 1 or 2
        // whichever comes first in the file. Between equal ranks the earlier piece stays.
        if (ShowRank(piece.type) > rank) {
            rank = ShowRank(piece.type);
            *c = Symbol(piece.type);
        }
    }
    std::ostringstream out;
    out << level.file << ": level " << level.level << ", " << level.width << " x " << level.hight << ", "
        << level.countMoves << " moves\n";
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::string line;
        for (const char c : *row) {
            line += c;
            line += ' ';
        }
        // Trims only the end of the line; blanks at the start and in the middle keep the columns
        // aligned.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out << "  " << line << '\n';
    }
    // Lists the pieces in file order, including those the picture hides under another or that lie
    // off the grid.
    for (const LevelPiece& piece : level.pieces) {
        out << "  " << Symbol(piece.type) << ' ' << ToString(piece.type) << ' ' << ToString(piece.cell);
        if (piece.direction) {
            out << ' ' << ToString(*piece.direction);
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace InGame
