// Reading a level file.
//
// [SECTION] Names and listing
// [SECTION] Fields: numbers, cells, names
// [SECTION] Pieces, tiles, arrows, counters
// [SECTION] The level

#include "puzzle/levels/level_file.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <set>

#include "engine/resources/resources.h"
#include "engine/serial/json_text.h"
#include "engine/storage/atomic_file.h"
#include "puzzle/rules/counter_controller.h"

namespace InGame {
namespace {

using nlohmann::json;

// ---------------------------------------------------------------------------------------------------
// [SECTION] Names and listing
// ---------------------------------------------------------------------------------------------------

constexpr std::string_view kPrefix = "Level_";

// Pads to a minimum of three digits, not to a fixed width: 7 gives "007" and 1000 stays "1000".
// NumberOf takes both forms back.
std::string Padded(int level) {
    std::string digits = std::to_string(level);
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return digits;
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Fields: numbers, cells, names
// ---------------------------------------------------------------------------------------------------

// Reads the fields of one JSON object, each once, and reports the ones nobody asked for.
class Fields {
  public:
    // The object and the error list are held by reference, so both must outlive the reader. The
    // path is copied and may be a temporary.
    Fields(const json& object, std::string path, std::vector<LevelError>& errors)
        : object_(object), path_(std::move(path)), errors_(errors) {}

    // The level itself has an empty path, so its field reads "width", while a field of the fourth
    // piece reads "pieces[3].cell".
    [[nodiscard]] std::string Path(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    void Error(std::string_view key, std::string message) {
        errors_.push_back({Path(key), std::move(message)});
    }

    // Marks the key as known even when the object lacks it, which is what ReportUnknown later goes
    // by. Every reader below looks its field up here; one that bypassed it would get its field
    // reported as unknown. The pointer leads into the JSON object and lives only as long as that
    // does.
    [[nodiscard]] const json* Find(std::string_view key) {
        seen_.insert(std::string(key));
        const auto at = object_.find(std::string(key));
        return at == object_.end() ? nullptr : &*at;
    }

    // An absent optional field gives nothing and no error; a bad value gives nothing and an error.
    // Callers may therefore put a default in place with value_or: after an error Parse drops the
    // whole level, so a default never hides a bad value in a level that is returned.
    std::optional<int> Int(std::string_view key, bool required = false) {
        const json* value = Find(key);
        if (value == nullptr) {
            if (required) {
                Error(key, "missing (a whole number)");
            }
            return std::nullopt;
        }
        // A number written with a fraction is refused even when it is whole, so 7.0 is reported
        // and 7 is taken.
        if (!value->is_number_integer()) {
            Error(key, "is " + engine::JsonExcerpt(*value) + ", not a whole number");
            return std::nullopt;
        }
        // The range is tested on the wide type before narrowing, so 3000000000 is reported as out
        // of range instead of turning into some other int.
        const auto number = value->get<long long>();
        if (number < -1'000'000 || number > 1'000'000) {
            Error(key, "is " + engine::JsonExcerpt(*value) + ", out of range");
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

    std::optional<bool> Bool(std::string_view key) {
        const json* value = Find(key);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_boolean()) {
            Error(key, "is " + engine::JsonExcerpt(*value) + ", not true or false");
            return std::nullopt;
        }
        return value->get<bool>();
    }

    std::optional<IntVector2> Cell(std::string_view key, bool required) {
        const json* value = Find(key);
        if (value == nullptr) {
            if (required) {
                Error(key, "missing (a cell [x, y])");
            }
            return std::nullopt;
        }
        return ReadCell(*value, Path(key), errors_);
    }

    // A bad entry is reported under its own index, such as "tracks[2]", and left out while the
    // rest are still read. The shortened list does not reach a returned level, because the error
    // makes Parse give nothing.
    std::vector<IntVector2> Cells(std::string_view key) {
        const json* value = Find(key);
        std::vector<IntVector2> cells;
        if (value == nullptr) {
            return cells;
        }
        if (!value->is_array()) {
            Error(key, "is " + engine::JsonExcerpt(*value) + ", not a list of cells");
            return cells;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            if (auto cell = ReadCell((*value)[i], Path(key) + "[" + std::to_string(i) + "]", errors_)) {
                cells.push_back(*cell);
            }
        }
        return cells;
    }

    std::optional<TCars> Type(std::string_view key, bool required) {
        const json* value = Find(key);
        if (value == nullptr) {
            if (required) {
                Error(key, "missing (a piece type)");
            }
            return std::nullopt;
        }
        return ReadType(*value, Path(key), errors_);
    }

    // A value that is not a string and a string that names no direction both end up empty and
    // share one message. An absent field is also empty, but silently.
    std::optional<Directions> Direction(std::string_view key) {
        const json* value = Find(key);
        if (value == nullptr) {
            return std::nullopt;
        }
        const auto direction = value->is_string() ? ParseDirections(value->get<std::string>()) : std::nullopt;
        if (!direction) {
            Error(key, "is " + engine::JsonExcerpt(*value) +
                           ", not a direction (Down, Left, Right, Up, None, Fly, Track)");
        }
        return direction;
    }

    // Reports every field of the object that no reader asked for.
    void ReportUnknown(std::string_view what) {
        // Works only after all lookups of the object are done, since a field read later would
        // still count as unknown. This is also how a known field on the wrong type is caught: a
        // "count" on a Cow is never looked up, so it is reported here.
        for (const auto& [key, value] : object_.items()) {
            if (seen_.count(key) == 0) {
                errors_.push_back({Path(key), "is no field of " + std::string(what) + Hint(key)});
            }
        }
    }

    // Static, with the path passed in, because entries of a list have no key of their own to look
    // up.
    static std::optional<IntVector2> ReadCell(const json& value, const std::string& path,
                                              std::vector<LevelError>& errors) {
        // The order matters: the entries are indexed only once the value is known to be an array
        // of two, and read as numbers only once they are known to be integers. The limit of 1000
        // either way merely keeps numbers sensible; whether the cell lies on this level's grid is
        // not checked here.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
            !value[1].is_number_integer() || std::abs(value[0].get<long long>()) > 1000 ||
            std::abs(value[1].get<long long>()) > 1000) {
            errors.push_back(
                {path, "is " + engine::JsonExcerpt(value) + ", not a cell [x, y] of two whole numbers"});
            return std::nullopt;
        }
        return IntVector2{value[0].get<int>(), value[1].get<int>()};
    }

    // Shared by Type, for a field, and by Parse, for the entries of "carsList".
    static std::optional<TCars> ReadType(const json& value, const std::string& path,
                                         std::vector<LevelError>& errors) {
        const auto type = value.is_string() ? ParseTCars(value.get<std::string>()) : std::nullopt;
        if (!type) {
            errors.push_back({path, "is " + engine::JsonExcerpt(value) +
                                        ", not a piece type (TractorBlue, Cow, Block, ...)"});
        }
        return type;
    }

  private:
    // Catches the likely slip of spelling the key the usual way; the format and the code use
    // "hight" throughout.
    static std::string Hint(std::string_view key) {
        if (key == "height") {
            return " (the board's height is \"hight\")";
        }
        return "";
    }

    const json& object_;
    std::string path_;
    std::vector<LevelError>& errors_;
    // The keys looked up so far, whether or not the object had them.
    std::set<std::string, std::less<>> seen_;
};

// ---------------------------------------------------------------------------------------------------
// [SECTION] Pieces, tiles, arrows, counters
// ---------------------------------------------------------------------------------------------------

// Which of a piece's own fields a type takes.
struct PieceFields {
    bool direction = false;
    bool count = false;
    bool countTiles = false;
    bool train = false;  // tracks, countWagons
    bool lands = false;
};

// Decides which extra fields ReadPiece looks up, and so which ones are errors on a given type.
// Types that fall to the default take only "type" and "cell", so a "direction" on a Block is
// reported. A new type with fields of its own needs a case here before a file can use them.
PieceFields FieldsOf(TCars type) {
    PieceFields fields;
    switch (type) {
        case TCars::Tire:
        case TCars::BrokenCar:
            fields.count = true;
            break;
        case TCars::Barrier:
            fields.direction = true;
            fields.countTiles = true;
            break;
        case TCars::Truck:
            fields.direction = true;
            fields.train = true;
            break;
        case TCars::Airplane:
            fields.direction = true;
            fields.lands = true;
            break;
        case TCars::Trailer:
        case TCars::ArrowSwitchDirection:
        case TCars::Cow:
        case TCars::TractorBlue:
        case TCars::TractorGreen:
        case TCars::TractorRed:
        case TCars::TractorYellow:
        case TCars::TractorViolet:
        case TCars::TowTruck:
        case TCars::MonsterTruck:
        case TCars::Combine:
        case TCars::Four:
            fields.direction = true;
            break;
        default:
            break;
    }
    return fields;
}

// Reads a list of objects, handing each one to the given reader with its place in the file. That
// place stays right for messages even when earlier entries were dropped. An entry the reader
// returns empty is skipped, and an absent list is an error only when it is required.
template <class T, class Read>
std::vector<T> ReadList(Fields& level, std::string_view key, Read read, std::vector<LevelError>& errors,
                        bool required) {
    std::vector<T> items;
    const json* value = level.Find(key);
    if (value == nullptr) {
        if (required) {
            level.Error(key, "missing (a list)");
        }
        return items;
    }
    if (!value->is_array()) {
        level.Error(key, "is " + engine::JsonExcerpt(*value) + ", not a list");
        return items;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The bare key is enough for the path because the lists belong to the level itself, whose
        // own path is empty.
        const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        const json& item = (*value)[i];
        if (!item.is_object()) {
            errors.push_back({path, "is " + engine::JsonExcerpt(item) + ", not an object"});
            continue;
        }
        // Each entry gets a fresh reader, so the keys seen in one entry do not make them known in
        // the next.
        Fields fields(item, path, errors);
        if (auto parsed = read(fields, i)) {
            items.push_back(std::move(*parsed));
        }
    }
    return items;
}

// Type and cell are read first because the type settles which other fields are looked up. A
// missing optional field stays empty in the piece rather than getting a default here.
std::optional<LevelPiece> ReadPiece(Fields& fields, std::size_t index) {
    LevelPiece piece;
    piece.index = index;
    const auto type = fields.Type("type", true);
    const auto cell = fields.Cell("cell", true);
    if (!type || !cell) {
        fields.ReportUnknown("a piece");
        return std::nullopt;
    }
    piece.type = *type;
    piece.cell = *cell;
    const PieceFields own = FieldsOf(*type);
    if (own.direction) {
        piece.direction = fields.Direction("direction");
    }
    if (own.count) {
        piece.count = fields.Int("count");
    }
    if (own.countTiles) {
        piece.countTiles = fields.Int("countTiles");
    }
    if (own.train) {
        piece.tracks = fields.Cells("tracks");
        piece.countWagons = fields.Int("countWagons");
    }
    if (own.lands) {
        piece.lands = fields.Cells("lands");
    }
    // Comes after the lookups for this type, and names the type so that the message tells why the
    // field does not fit.
    fields.ReportUnknown("a " + ToString(*type) + " piece");
    return piece;
}

// The cell is tested last so that a bad "visible" and unknown fields are reported in the same pass
// as a bad cell. With no "visible" the tile stays Hide, so an entry holding only a cell cuts that
// cell out.
std::optional<LevelTile> ReadTile(Fields& fields, std::size_t index) {
    LevelTile tile;
    tile.index = index;
    const auto cell = fields.Cell("cell", true);
    if (const json* visible = fields.Find("visible")) {
        const auto value =
            visible->is_string() ? ParseTileVisible(visible->get<std::string>()) : std::nullopt;
        if (!value) {
            fields.Error("visible", "is " + engine::JsonExcerpt(*visible) + ", not Show or Hide");
        } else {
            tile.visible = *value;
        }
    }
    fields.ReportUnknown("a tile");
    if (!cell) {
        return std::nullopt;
    }
    tile.cell = *cell;
    return tile;
}

// The direction is optional. Its absence is stored as None, which Parse later replaces with the
// way inward, since only there is the size of the grid known.
std::optional<LevelArrow> ReadArrow(Fields& fields, std::size_t index) {
    LevelArrow arrow;
    arrow.index = index;
    const auto cell = fields.Cell("cell", true);
    const auto direction = fields.Direction("direction");
    fields.ReportUnknown("an arrow");
    if (!cell) {
        return std::nullopt;
    }
    arrow.cell = *cell;
    arrow.direction = direction.value_or(Directions::None);  // None: inward, filled in by the level
    return arrow;
}

// Absent amounts become 0. When the file does not say whether the counter is special, the rule in
// CounterController decides by its name, so the name must be known before that step.
std::optional<LevelCounter> ReadCounter(Fields& fields, std::size_t index) {
    LevelCounter counter;
    counter.index = index;
    const auto name = fields.Type("name", true);
    counter.count = fields.Int("count").value_or(0);
    counter.max = fields.Int("max").value_or(0);
    const auto special = fields.Bool("isSpecial");
    fields.ReportUnknown("a counter");
    if (!name) {
        return std::nullopt;
    }
    counter.name = *name;
    counter.isSpecial = special.value_or(CounterController::CheckIsSpecial(counter.name));
    return counter;
}

// The arrow's way into the board from its ring cell; None for a corner or a cell off the ring.
Directions InwardOf(IntVector2 cell, Size grid) {
    // Cells count from the bottom left, so y = 0 is the lowest row. On a 9 x 9 grid, (0, 4) points
    // Right, (4, 0) points Up and (4, 8) points Down.
    const bool left = cell.x == 0;
    const bool right = cell.x == grid.width - 1;
    const bool bottom = cell.y == 0;
    const bool top = cell.y == grid.hight - 1;
    // Corners are ruled out first: they lie on two edges at once and would otherwise take the
    // direction of the left or right one, though no board cell lies straight ahead.
    if ((left || right) && (bottom || top)) {
        return Directions::None;
    }
    if (left) {
        return Directions::Right;
    }
    if (right) {
        return Directions::Left;
    }
    if (bottom) {
        return Directions::Up;
    }
    if (top) {
        return Directions::Down;
    }
    return Directions::None;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// [SECTION] The level
// ---------------------------------------------------------------------------------------------------

std::string LevelFile::AssetOf(int level) {
    return std::string(kFolder) + "/" + std::string(kPrefix) + Padded(level);
}

// The extension is optional, so both file names and asset names work. At least three digits are
// needed: "Level_7" is refused, while "Level_007" and "Level_1000" are taken.
std::optional<int> LevelFile::NumberOf(std::string_view fileName) {
    if (fileName.ends_with(".json")) {
        fileName.remove_suffix(5);
    }
    if (!fileName.starts_with(kPrefix)) {
        return std::nullopt;
    }
    fileName.remove_prefix(kPrefix.size());
    if (fileName.size() < 3 ||
        !std::all_of(fileName.begin(), fileName.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, ec] = std::from_chars(fileName.data(), fileName.data() + fileName.size(), number);
    // Refuses a number too large for an int, which from_chars reports as an error, and level 0,
    // since levels count from 1.
    if (ec != std::errc() || end != fileName.data() + fileName.size() || number < 1) {
        return std::nullopt;
    }
    return number;
}

// The error code makes a folder that cannot be opened give an empty list instead of an exception.
std::vector<std::filesystem::path> LevelFile::ListFolder(const std::filesystem::path& folder) {
    std::vector<std::pair<int, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") {
            continue;
        }
        if (const auto number = NumberOf(entry.path().filename().string())) {
            found.emplace_back(*number, entry.path());
        }
    }
    // A directory is listed in no set order. Sorting on the parsed number puts level 1000 after
    // 999, where sorting the names as text would put it before.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> paths;
    std::transform(found.begin(), found.end(), std::back_inserter(paths),
                   [](const auto& f) { return f.second; });
    return paths;
}

std::vector<std::string> LevelFile::List() {
    std::vector<std::string> levels;
    for (const std::filesystem::path& path : ListFolder(engine::Resources::DataRoot() / kFolder)) {
        const int number = NumberOf(path.filename().string()).value_or(0);
        // The paths come in order of number, so the next one must be one more than the count so
        // far. Files 1, 2 and 4 give two levels, and a folder without level 1 gives none.
        if (number != static_cast<int>(levels.size()) + 1) {
            break;  // a gap: the levels after it cannot be reached by number
        }
        levels.push_back(AssetOf(number));
    }
    return levels;
}

std::optional<LevelData> LevelFile::Parse(const json& root, const std::string& file,
                                          std::vector<LevelError>& errors) {
    // The caller's list may already hold errors from elsewhere, so success is judged by whether it
    // grew, not by whether it is empty.
    const std::size_t before = errors.size();
    if (!root.is_object()) {
        errors.push_back({"", "is not a JSON object"});
        return std::nullopt;
    }
    LevelData data;
    data.file = file;
    Fields level(root, "", errors);
    // Values put in for missing or bad required fields only let reading go on, so that one pass
    // reports as many faults as it can; the level is dropped further down.
    data.level = level.Int("level", true).value_or(0);
    data.width = level.Int("width").value_or(7);
    data.hight = level.Int("hight").value_or(7);
    data.countMoves = level.Int("countMoves", true).value_or(0);
    data.chestID = level.Int("chestID").value_or(-1);
    data.crystals = level.Int("crystals").value_or(1);
    data.countGrass = level.Int("countGrass").value_or(0);
    data.countGrassMax = level.Int("countGrassMax").value_or(0);
    data.isVisibleBoosters = level.Bool("isVisibleBoosters").value_or(false);
    if (const json* cars = level.Find("carsList")) {
        if (!cars->is_array()) {
            level.Error("carsList", "is " + engine::JsonExcerpt(*cars) + ", not a list of piece types");
        } else {
            for (std::size_t i = 0; i < cars->size(); ++i) {
                if (auto type = Fields::ReadType((*cars)[i], "carsList[" + std::to_string(i) + "]", errors)) {
                    data.carsList.push_back(*type);
                }
            }
        }
    }
    data.tiles = ReadList<LevelTile>(level, "tiles", ReadTile, errors, false);
    // Tells a missing list from an empty one, which ReadList returns alike: without "arrows" the
    // ring is filled below, while an empty list means a level with no launch arrows.
    const bool arrowsGiven = level.Find("arrows") != nullptr;
    data.arrows = ReadList<LevelArrow>(level, "arrows", ReadArrow, errors, false);
    data.pieces = ReadList<LevelPiece>(level, "pieces", ReadPiece, errors, true);
    data.counters = ReadList<LevelCounter>(level, "counters", ReadCounter, errors, true);
    // Must stay behind the last lookup of a level field, or that field would be reported as
    // unknown.
    level.ReportUnknown("a level");
    // Stops here before the arrows are worked out, because the size and the cut-out tiles they
    // depend on may be mere defaults after an error.
    if (errors.size() != before) {
        return std::nullopt;
    }
    const Size grid = data.grid();
    if (!arrowsGiven) {
        // Every ring cell beside the board, corners left out, unless it is cut out.
        std::size_t index = 0;
        // Runs row by row from the bottom, so the index counts the arrows made and does not refer
        // to the file. A 7 x 7 board has a 9 x 9 grid and, with no ring cell cut out, gets 28
        // arrows, numbered 0 to 27.
        for (int y = 0; y < grid.hight; ++y) {
            for (int x = 0; x < grid.width; ++x) {
                const IntVector2 cell{x, y};
                const Directions inward = InwardOf(cell, grid);
                if (inward != Directions::None && !data.IsCutOut(cell)) {
                    data.arrows.push_back({index++, cell, inward});
                }
            }
        }
    } else {
        // Only arrows without a direction are filled in; one the file gives is kept even if it
        // does not point inward. An arrow in a corner stays None.
        for (LevelArrow& arrow : data.arrows) {
            if (arrow.direction == Directions::None) {
                arrow.direction = InwardOf(arrow.cell, grid);
            }
        }
    }
    return data;
}

std::optional<LevelData> LevelFile::Load(std::string_view asset, std::vector<LevelError>& errors) {
    std::string reason;
    const auto root = engine::Resources::LoadJson(asset, &reason);
    // The asset is named without its extension, which is added only so that messages show the
    // file's name.
    const std::string file = std::string(asset) + ".json";
    if (!root) {
        // The empty field marks a fault of the whole file, which Describe prints without a field
        // part.
        errors.push_back({"", "cannot be read: " + reason});
        return std::nullopt;
    }
    return Parse(*root, file, errors);
}

// Takes the path as it is, without the game's data folder. Reading and parsing are separate steps
// so that a file that cannot be opened and one that is not JSON give different messages.
std::optional<LevelData> LevelFile::LoadFile(const std::filesystem::path& path,
                                             std::vector<LevelError>& errors) {
    std::string reason;
    const std::optional<std::string> text = engine::ReadFile(path, &reason);
    if (!text) {
        errors.push_back({"", "cannot be opened: " + reason});
        return std::nullopt;
    }
    // Nested past any level, the text is refused before it is parsed: every copy of it would recurse.
    const std::optional<json> root = engine::ParseJson(*text, &reason);
    if (!root) {
        errors.push_back({"", "is not JSON: " + reason});
        return std::nullopt;
    }
    return Parse(*root, path.string(), errors);
}

}  // namespace InGame
