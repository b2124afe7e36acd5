// The rules of a sound level.
//
// [SECTION] Helpers
// [SECTION] The board, moves and scripted cars
// [SECTION] Tiles and arrows
// [SECTION] Pieces and what may share a cell
// [SECTION] Counters

#include "puzzle/levels/level_validator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "puzzle/board/puzzle_utils.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/rules/counter_controller.h"

namespace InGame {
namespace {

// ---------------------------------------------------------------------------------------------------
// [SECTION] Helpers
// ---------------------------------------------------------------------------------------------------

using Errors = std::vector<LevelError>;

// Indexes count from 0, so the fourth tile reads "tiles[3]". Callers add the member after it, as
// in "tiles[3].cell".
std::string Indexed(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::string PieceName(const LevelPiece& piece) {
    return ToString(piece.type) + " at " + ToString(piece.cell);
}

std::string BoardText(const LevelData& level) {
    return "the board is " + std::to_string(level.width) + " x " + std::to_string(level.hight) +
           " cells: x 1 to " + std::to_string(level.width) + ", y 1 to " + std::to_string(level.hight);
}

// The cow is added to the tractors: it needs one of the four directions like them, and a lock or
// snow may lie on it.
bool IsCar(TCars type) {
    return PuzzleUtils::IsTractor(type) || type == TCars::Cow;
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] The board, moves and scripted cars
// ---------------------------------------------------------------------------------------------------

void CheckBoard(const LevelData& level, Errors& errors) {
    const std::string name = std::filesystem::path(level.file).filename().string();
    // A number below 1 is reported for that alone. The comparison with the file comes only after
    // it, and a file name that yields no number is not compared at all.
    if (level.level < 1) {
        errors.push_back({"level", "is " + std::to_string(level.level) + "; levels are numbered from 1"});
    } else if (const auto number = LevelFile::NumberOf(name); number && *number != level.level) {
        errors.push_back({"level", "is " + std::to_string(level.level) + " in the file of level " +
                                       std::to_string(*number) + " (" + name + ")"});
    }
    // Both limits are allowed values. A bad size does not end the validation, so the later checks
    // still measure cells against it and may add errors that come from the same mistake.
    for (const auto& [field, value] : {std::pair{"width", level.width}, std::pair{"hight", level.hight}}) {
        if (value < 2 || value > 9) {
            errors.push_back({field, "is " + std::to_string(value) + "; the board is 2 to 9 cells each way"});
        }
    }
    if (level.countMoves < 1) {
        errors.push_back(
            {"countMoves", "is " + std::to_string(level.countMoves) + "; a level gives 1 move or more"});
    }
    if (level.chestID < -1) {
        errors.push_back(
            {"chestID", "is " + std::to_string(level.chestID) + "; -1 (no chest) or a chest's id"});
    }
    // Zero passes here, even for countGrass. Only a grass goal needs it above 0, and CheckCounters
    // looks at that.
    for (const auto& [field, value] :
         {std::pair{"crystals", level.crystals}, std::pair{"countGrass", level.countGrass},
          std::pair{"countGrassMax", level.countGrassMax}}) {
        if (value < 0) {
            errors.push_back({field, "is " + std::to_string(value) + ", below 0"});
        }
    }
}

void CheckScriptedCars(const LevelData& level, Errors& errors) {
    for (std::size_t i = 0; i < level.carsList.size(); ++i) {
        const TCars type = level.carsList[i];
        if (!PuzzleUtils::IsTractor(type) && !PuzzleUtils::IsBooster(type)) {
            errors.push_back({Indexed("carsList", i),
                              ToString(type) + " cannot be shot; scripted cars are tractors or boosters"});
        }
    }
    // The size is cast to int because comparing it unsigned would turn a negative countMoves into
    // a huge number and let the list pass. As many cars as moves are allowed: 5 for 5 moves pass,
    // 6 for 5 do not.
    if (static_cast<int>(level.carsList.size()) > level.countMoves) {
        errors.push_back({"carsList", "scripts " + std::to_string(level.carsList.size()) + " cars for " +
                                          std::to_string(level.countMoves) +
                                          " moves; the level could never end while scripted cars remain"});
    }
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Tiles and arrows
// ---------------------------------------------------------------------------------------------------

void CheckTiles(const LevelData& level, Errors& errors) {
    // Cells are kept as pairs because a std::set needs an ordering, which a pair of ints brings
    // with it.
    std::set<std::pair<int, int>> seen;
    for (const LevelTile& tile : level.tiles) {
        const std::string field = Indexed("tiles", tile.index) + ".cell";
        // The ring counts as grid, so a 5 x 6 board takes tiles from x 0 to 6 and y 0 to 7. A tile
        // off the grid never enters the set, so two of them in one cell are both reported as off
        // the grid and not as duplicates.
        if (!level.OnGrid(tile.cell)) {
            errors.push_back({field, ToString(tile.cell) +
                                         " is off the grid (the board and its ring: x 0 to " +
                                         std::to_string(level.width + 1) + ", y 0 to " +
                                         std::to_string(level.hight + 1) + ")"});
        } else if (!seen.insert({tile.cell.x, tile.cell.y}).second) {
            errors.push_back({field, ToString(tile.cell) + " has a tile already"});
        }
    }
}

void CheckArrows(const LevelData& level, Errors& errors) {
    std::set<std::pair<int, int>> seen;
    const Size grid = level.grid();
    for (const LevelArrow& arrow : level.arrows) {
        const std::string field = Indexed("arrows", arrow.index);
        const IntVector2 cell = arrow.cell;
        // On a 5 x 6 board, (0, 3) is a ring cell, (3, 3) is on the board and so is not, and (0,
        // 0) is on the ring but is a corner, which has no board cell beside it.
        const bool ring = level.OnGrid(cell) && !level.OnBoard(cell);
        const bool corner =
            (cell.x == 0 || cell.x == grid.width - 1) && (cell.y == 0 || cell.y == grid.hight - 1);
        if (!ring || corner) {
            errors.push_back(
                {field + ".cell",
                 ToString(cell) + " is not a ring cell beside the board (corners have no arrow)"});
            // The tests below make sense only for a ring cell beside the board, so a misplaced
            // arrow gets this one error and does not claim its cell in the set.
            continue;
        }
        if (level.IsCutOut(cell)) {
            errors.push_back({field + ".cell", ToString(cell) + " is cut out"});
        }
        if (!seen.insert({cell.x, cell.y}).second) {
            errors.push_back({field + ".cell", ToString(cell) + " has an arrow already"});
        }
        // One step from the arrow must land on the board. At (0, 3) only the step that adds 1 to x
        // does; a step along the ring or away from the board is refused.
        if (!level.OnBoard(cell + StepOf(arrow.direction))) {
            errors.push_back({field + ".direction", ToString(arrow.direction) + " at " + ToString(cell) +
                                                        " does not point into the board"});
        }
    }
    // This looks at the list alone. A level whose arrows are all misplaced gets their own errors
    // and not this one.
    if (level.arrows.empty()) {
        errors.push_back({"arrows", "there is no arrow to shoot from"});
    }
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Pieces and what may share a cell
// ---------------------------------------------------------------------------------------------------

// What a piece is to a cell it lies on.
enum class Role { Holder, Lock, Decor, Arrow, Rail, Landing, Other };

// One entry for each cell a piece touches, so a long barrier or a truck with its track has
// several. The pointer leads into the level's own piece list and owns nothing, so entries must not
// outlive the level being validated.
struct Occupant {
    const LevelPiece* piece;
    // The role belongs to this cell and not to the piece as a whole: a truck has one role where it
    // stands and Rail along its track.
    Role role;
};

void CheckOnBoard(const LevelData& level, const LevelPiece& piece, IntVector2 cell, const std::string& field,
                  Errors& errors) {
    // The board is tested first, so a cell gets one error at most. The caller passes the cell
    // apart from the piece because barriers and landing fields reach beyond the piece's own cell.
    if (!level.OnBoard(cell)) {
        errors.push_back({field, ToString(cell) + " is off the board (" + BoardText(level) + ")"});
    } else if (level.IsCutOut(cell)) {
        errors.push_back({field, ToString(cell) + " is cut out of the board (" + PieceName(piece) + ")"});
    }
}

// A missing direction is treated by type: the four-way pieces refuse it, while a truck or an
// airplane without one passes as if it had Track or Fly.
void CheckDirection(const LevelPiece& piece, const std::string& field, Errors& errors) {
    const bool fourWays =
        IsCar(piece.type) || piece.type == TCars::ArrowSwitchDirection || piece.type == TCars::Barrier;
    if (fourWays) {
        // Reading a missing direction as None sends it through the same test as a wrong one; only
        // the error text tells the two apart.
        const Directions direction = piece.direction.value_or(Directions::None);
        if (direction != Directions::Down && direction != Directions::Left &&
            direction != Directions::Right && direction != Directions::Up) {
            errors.push_back({field + ".direction",
                              (piece.direction ? ToString(*piece.direction) : std::string("missing")) +
                                  "; a " + ToString(piece.type) + " at " + ToString(piece.cell) +
                                  " faces Down, Left, Right or Up"});
        }
    } else if (piece.type == TCars::Truck &&
               piece.direction.value_or(Directions::Track) != Directions::Track) {
        // A missing direction counts as Track above and never gets here, so the dereference has a
        // value. The airplane's branch relies on Fly in the same way.
        errors.push_back({field + ".direction", ToString(*piece.direction) + "; a Truck at " +
                                                    ToString(piece.cell) + " follows its track (Track)"});
    } else if (piece.type == TCars::Airplane &&
               piece.direction.value_or(Directions::Fly) != Directions::Fly) {
        errors.push_back({field + ".direction", ToString(*piece.direction) + "; an Airplane at " +
                                                    ToString(piece.cell) + " flies (Fly)"});
    }
}

// Checks the fields that only some types use and enters into the cell map what a piece takes up
// beyond its own cell. CheckSharing needs those entries, so this must have run for the whole list
// before it.
void CheckPieceFields(const LevelData& level, const LevelPiece& piece, const std::string& field,
                      Errors& errors, std::map<std::pair<int, int>, std::vector<Occupant>>& cells) {
    const auto occupy = [&](IntVector2 cell, Role role) {
        cells[{cell.x, cell.y}].push_back({&piece, role});
    };
    if ((piece.type == TCars::Tire || piece.type == TCars::BrokenCar)) {
        // A missing count stands for one hit and passes.
        const int hits = piece.count.value_or(1);
        if (hits < 1 || hits > 3) {
            errors.push_back({field + ".count", std::to_string(hits) + "; a " + ToString(piece.type) +
                                                    " at " + ToString(piece.cell) + " takes 1 to 3 hits"});
        }
    }
    if (piece.type == TCars::Barrier) {
        // A missing countTiles stands for 2: the barrier's own cell and the next one in its
        // direction.
        const int closes = piece.countTiles.value_or(2);
        if (closes < 1) {
            errors.push_back(
                {field + ".countTiles", std::to_string(closes) + "; a barrier closes its own cell at least"});
        }
        // Starts at 1 because CheckPieces enters the barrier's own cell. With countTiles 3 the
        // loop takes the cells one and two steps ahead. The limit of 10 keeps a huge count from
        // flooding the list with errors; nine further cells already lead off a board of at most 9.
        for (int i = 1; i < closes && i < 10; ++i) {
            const IntVector2 further =
                piece.cell + IntVector2{StepOf(piece.direction.value_or(Directions::None)).x * i,
                                        StepOf(piece.direction.value_or(Directions::None)).y * i};
            CheckOnBoard(level, piece, further, field + ".countTiles", errors);
            occupy(further, Role::Holder);
        }
    }
    if (piece.type == TCars::Truck) {
        // A short track is reported, yet the loop below still goes through the cells it has. The
        // start is compared only when there are two cells or more, so front() is never called on
        // an empty track.
        if (piece.tracks.size() < 2) {
            errors.push_back({field + ".tracks",
                              "a Truck at " + ToString(piece.cell) + " needs a track of 2 cells or more"});
        } else if (piece.tracks.front() != piece.cell) {
            errors.push_back({field + ".tracks[0]", ToString(piece.tracks.front()) +
                                                        "; the track starts where the truck stands, " +
                                                        ToString(piece.cell)});
        }
        std::set<std::pair<int, int>> onTrack;
        for (std::size_t i = 0; i < piece.tracks.size(); ++i) {
            const IntVector2 cell = piece.tracks[i];
            const std::string at = field + ".tracks[" + std::to_string(i) + "]";
            if (!onTrack.insert({cell.x, cell.y}).second) {
                errors.push_back({at, ToString(cell) + " is on the track twice"});
            }
            // The distances in x and y must add up to exactly 1. From (2, 2) to (2, 3) gives 1 and
            // passes; to (3, 3) gives 2, a diagonal, and is refused; staying on (2, 2) gives 0 and
            // is refused as well.
            if (i > 0 &&
                std::abs(cell.x - piece.tracks[i - 1].x) + std::abs(cell.y - piece.tracks[i - 1].y) != 1) {
                errors.push_back({at, ToString(cell) + " does not follow " + ToString(piece.tracks[i - 1]) +
                                          " (a track runs from cell to neighbouring cell)"});
            }
            // The first track cell is left out because the truck itself stands there, and a rail
            // has to start free. OnGrid lets a track run through the ring too, unlike landing
            // fields, which must lie on the board.
            if (i > 0 && level.OnGrid(cell)) {
                occupy(cell, Role::Rail);
            }
        }
        // A missing countWagons reads as 4 and passes, so the dereference below happens only when
        // a value was given.
        if (piece.countWagons.value_or(4) < 0) {
            errors.push_back({field + ".countWagons", std::to_string(*piece.countWagons) + ", below 0"});
        }
    }
    if (piece.type == TCars::Airplane) {
        if (piece.lands.empty()) {
            errors.push_back(
                {field + ".lands", "an Airplane at " + ToString(piece.cell) + " has no landing field"});
        }
        std::set<std::pair<int, int>> field_cells;
        for (std::size_t i = 0; i < piece.lands.size(); ++i) {
            const IntVector2 cell = piece.lands[i];
            const std::string at = field + ".lands[" + std::to_string(i) + "]";
            CheckOnBoard(level, piece, cell, at, errors);
            if (!field_cells.insert({cell.x, cell.y}).second) {
                errors.push_back({at, ToString(cell) + " is in the landing field twice"});
            }
            // Landing cells are compared with holders only, so two airplanes may name the same
            // cell without an error from CheckSharing.
            occupy(cell, Role::Landing);
        }
    }
}

// The order decides for a type that more than one test accepts: the first match wins. Rail and
// Landing never come from here, because they depend on the cell and not on the type;
// CheckPieceFields gives them out.
Role RoleOf(TCars type) {
    if (PuzzleUtils::CanChangeState(type)) {
        return Role::Holder;
    }
    if (PuzzleUtils::IsLock(type)) {
        return Role::Lock;
    }
    if (PuzzleUtils::IsDecor(type)) {
        return Role::Decor;
    }
    if (type == TCars::ArrowSwitchDirection) {
        return Role::Arrow;
    }
    return Role::Other;
}

// Works on the finished map in two passes over each cell: the first finds what holds the cell, the
// second judges everything else against it. One pass would not do, since a lock may come before
// its car in the piece list.
void CheckSharing(const std::map<std::pair<int, int>, std::vector<Occupant>>& cells, Errors& errors) {
    const auto field = [](const Occupant& o) { return Indexed("pieces", o.piece->index) + ".cell"; };
    for (const auto& [at, occupants] : cells) {
        const IntVector2 cell{at.first, at.second};
        const Occupant* holder = nullptr;
        bool car = false;
        for (const Occupant& o : occupants) {
            if (o.role == Role::Holder) {
                // Any holder that is a car sets this, even one that is not the first. A lock on a
                // cell with two holders is then not also reported as lying on nothing.
                car = car || IsCar(o.piece->type);
                if (holder == nullptr) {
                    holder = &o;
                } else {
                    // Each further holder is set against the first one, so three in a cell give
                    // two errors.
                    errors.push_back({field(o), ToString(cell) + ": " + ToString(o.piece->type) + " and " +
                                                    ToString(holder->piece->type) + " may not share a cell"});
                }
            }
        }
        std::map<Role, int> covers;
        for (const Occupant& o : occupants) {
            // Comparing with exactly 2 reports a role once per cell: three locks give one error,
            // placed on the second. Roles are counted and not types, so two different decorations
            // clash as well.
            if ((o.role == Role::Lock || o.role == Role::Decor || o.role == Role::Arrow) &&
                ++covers[o.role] == 2) {
                errors.push_back({field(o), ToString(cell) + " has a " + ToString(o.piece->type) +
                                                " and another piece of its kind"});
            }
            // Snow is tested by its type, whatever role RoleOf gave it, because it needs a car
            // below it just as a lock does.
            if ((o.role == Role::Lock || o.piece->type == TCars::Snow) && !car) {
                errors.push_back({field(o), ToString(cell) + ": a " + ToString(o.piece->type) +
                                                " lies on a car, and there is none"});
            }
            // Only holders are in the way here. Rails may cross other rails or landing fields, and
            // locks or decorations on the cell are judged by the tests above.
            if ((o.role == Role::Rail || o.role == Role::Landing) && holder != nullptr) {
                errors.push_back(
                    {Indexed("pieces", o.piece->index) + (o.role == Role::Rail ? ".tracks" : ".lands"),
                     ToString(cell) + " is held by a " + ToString(holder->piece->type) + " (" +
                         Indexed("pieces", holder->piece->index) + "); a " +
                         (o.role == Role::Rail ? "rail" : "landing field") + " starts free"});
            }
        }
    }
}

// Runs in two stages: each piece is checked by itself and enters its cells into the map, then the
// shared cells are judged once the whole list is in.
void CheckPieces(const LevelData& level, Errors& errors) {
    std::map<std::pair<int, int>, std::vector<Occupant>> cells;
    // The loop variable has to stay a reference, because the map keeps its address until
    // CheckSharing is done; a copy would be gone after each round.
    for (const LevelPiece& piece : level.pieces) {
        const std::string field = Indexed("pieces", piece.index);
        // Pieces refused for their type skip the rest: they take no cell, so they cause no sharing
        // errors for the pieces around them.
        if (piece.type == TCars::None) {
            errors.push_back({field + ".type", "None is no piece"});
            continue;
        }
        if (PuzzleUtils::IsBooster(piece.type)) {
            errors.push_back({field + ".type", ToString(piece.type) + " at " + ToString(piece.cell) +
                                                   ": boosters are shot by the player, never placed"});
            continue;
        }
        if (piece.type == TCars::Trailer) {
            errors.push_back({field + ".type", "Trailer at " + ToString(piece.cell) +
                                                   ": wagons appear behind their truck, never placed"});
            continue;
        }
        // An airplane may start in the ring, and its own cell is not entered in the map, so it can
        // share that cell with anything. Only its landing field takes part in the sharing rules.
        if (piece.type == TCars::Airplane) {
            if (!level.OnGrid(piece.cell)) {
                errors.push_back({field + ".cell", ToString(piece.cell) + " is off the grid"});
            }
        } else {
            CheckOnBoard(level, piece, piece.cell, field + ".cell", errors);
            cells[{piece.cell.x, piece.cell.y}].push_back({&piece, RoleOf(piece.type)});
        }
        CheckDirection(piece, field, errors);
        CheckPieceFields(level, piece, field, errors, cells);
    }
    CheckSharing(cells, errors);
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Counters
// ---------------------------------------------------------------------------------------------------

// Pieces that add themselves to their type's counter and take themselves off it.
bool CountsItself(TCars type) {
    return PuzzleUtils::IsTractor(type) || type == TCars::Cow || type == TCars::Snow ||
           type == TCars::Airplane || type == TCars::Truck || type == TCars::Trailer ||
           type == TCars::BrokenCar;
}

void CheckCounters(const LevelData& level, Errors& errors) {
    if (level.counters.empty()) {
        errors.push_back({"counters", "the level has no goal"});
    }
    std::map<TCars, int> pieces;
    // Counted by type over the whole list, including pieces that CheckPieces refuses.
    for (const LevelPiece& piece : level.pieces) {
        ++pieces[piece.type];
    }
    std::set<TCars> seen;
    for (const LevelCounter& counter : level.counters) {
        const std::string field = Indexed("counters", counter.index);
        const std::string name = ToString(counter.name);
        // Only the first counter of a type is checked further; a repeated one gets this error
        // alone.
        if (!seen.insert(counter.name).second) {
            errors.push_back({field + ".name", name + " has a counter already"});
            continue;
        }
        if (counter.count < 0 || counter.max < 0) {
            errors.push_back({field, "count and max are 0 or more"});
        }
        // A type without pieces gives 0, since operator[] adds a zero entry for a new key.
        const int placed = pieces[counter.name];
        if (CountsItself(counter.name)) {
            if (counter.count != 0) {
                errors.push_back(
                    {field + ".count",
                     std::to_string(counter.count) + ": " + name +
                         " pieces count themselves, so a goal that starts above 0 is never met"});
            }
            // For the other types that count themselves, a goal without placed pieces is accepted.
            if (CounterController::CheckIsSpecial(counter.name) && placed == 0) {
                errors.push_back(
                    {field + ".name", name + ": no piece on the board counts towards this goal"});
            }
        } else if (counter.name == TCars::Tire) {
            // With 3 fences placed, a counter of 3 or less passes and 4 is refused. With none
            // placed, even a counter of 0 is refused.
            if (placed == 0 || counter.count > placed) {
                errors.push_back({field + ".count", std::to_string(counter.count) +
                                                        " tyre fences to clear, and the board has " +
                                                        std::to_string(placed)});
            }
        } else if (counter.name == TCars::Grass) {
            if (counter.count != 0) {
                errors.push_back(
                    {field + ".count", "the grass goal comes from countGrass; its counter starts at 0"});
            }
            // Either lack is enough for the error: countGrass 10 without a Grass piece fails, and
            // so does a Grass piece with countGrass 0.
            if (level.countGrass < 1 || placed == 0) {
                errors.push_back({field + ".name",
                                  "grass spreads from a Grass piece, and the level needs countGrass above 0 "
                                  "and a Grass piece on the board"});
            }
        } else {
            errors.push_back({field + ".name", name + " is no goal: nothing counts towards it"});
        }
    }
}

}  // namespace

// Runs every check even after errors, so the list shows all broken rules at once, grouped in the
// order of the calls. An empty list means the level passed.
std::vector<LevelError> LevelValidator::Validate(const LevelData& level) {
    Errors errors;
    CheckBoard(level, errors);
    CheckScriptedCars(level, errors);
    CheckTiles(level, errors);
    CheckArrows(level, errors);
    CheckPieces(level, errors);
    CheckCounters(level, errors);
    return errors;
}

}  // namespace InGame
