#pragma once

#include <nlohmann/json.hpp>

namespace DebugUtility {

// The debug switches, the data asset "DebugSettings".
//
// JSON: { "debugGameObject": false }   a missing or bad field keeps its default (with a warning)
struct DebugUtilitySettings {
    [[nodiscard]] static DebugUtilitySettings FromJson(const nlohmann::json& asset);

    bool debugGameObject = false;  // debug-only objects stay in the scenes; default false
};

}  // namespace DebugUtility
