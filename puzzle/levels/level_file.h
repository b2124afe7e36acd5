#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/level_data.h"

namespace InGame {

// The level files: one JSON file per level under data/Levels/ (Level_001.json, Level_002.json, ...),
// in the format data/README.md gives. Reading checks the file's shape (fields, types, names);
// LevelValidator checks what the level means.
class LevelFile {
  public:
    static constexpr const char* kFolder = "Levels";

    // "Levels/Level_007" for 7: the asset of a level number.
    [[nodiscard]] static std::string AssetOf(int level);
    // 7 for "Level_007.json" (or "Level_007"); nothing for another name.
    [[nodiscard]] static std::optional<int> NumberOf(std::string_view fileName);
    // The level assets of the data folder, numbered from 1 with no gap: levels[n - 1] is level n.
    [[nodiscard]] static std::vector<std::string> List();
    // Every Level_NNN.json of a folder, by number (gaps and all).
    [[nodiscard]] static std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

    // The level of a parsed file; `file` names it in messages. Empty when its shape is wrong, with
    // every fault appended to `errors`.
    [[nodiscard]] static std::optional<LevelData> Parse(const nlohmann::json& json, const std::string& file,
                                                        std::vector<LevelError>& errors);
    // The asset ("Levels/Level_001") read from the game's data.
    [[nodiscard]] static std::optional<LevelData> Load(std::string_view asset,
                                                       std::vector<LevelError>& errors);
    // A file anywhere, as the level tool reads it; messages name it as given.
    [[nodiscard]] static std::optional<LevelData> LoadFile(const std::filesystem::path& path,
                                                           std::vector<LevelError>& errors);
};

}  // namespace InGame
