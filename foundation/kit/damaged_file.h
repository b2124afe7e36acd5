#pragma once

#include <filesystem>
#include <optional>

namespace Kestrin {

// Renames a file that cannot be read to the first free name of "<file>.damaged", "<file>.damaged-2",
// ... so that it is kept for recovery and never overwritten. The new path, or nothing when the rename
// failed (logged).
[[nodiscard]] std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file);

}  // namespace Kestrin
