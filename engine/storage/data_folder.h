#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The persistent data folder: `chosen` when given (--data-dir), else $XDG_DATA_HOME/hayloft, else
// ~/.local/share/hayloft. Created when missing. Empty, with the reason in `error`, when it cannot be.
[[nodiscard]] std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& chosen, std::string* error = nullptr);

}  // namespace engine
