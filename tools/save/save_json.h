#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "farm_map/save/save_record.h"

// The typed JSON of a save file or a data-asset file, as README.md describes it.
namespace hayloft::save_tool {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The JSON of a file's bytes; throws engine::nrbf::FormatError for a bad file.
[[nodiscard]] Json Dump(std::span<const std::uint8_t> bytes);

// Whether the JSON describes a save game (its root is a SaveSystem.GameData).
[[nodiscard]] bool IsSaveGame(const Json& json);

// The file a JSON describes; throws JsonError naming the first thing that is wrong.
[[nodiscard]] std::vector<std::uint8_t> Build(const Json& json);

}  // namespace hayloft::save_tool
