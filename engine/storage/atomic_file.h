#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the file so that it holds either its old or its new contents, never a mix: the bytes go to
// a temporary file in the same folder, are flushed to the disk, and the temporary is renamed over
// the target; then the folder itself is synced. Every file the game writes goes through here.
// False on failure (logged with the path and the reason); the old file is then untouched and no
// temporary file is left behind. The folder must exist.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or empty when it cannot be read; the reason goes to `error` when given.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

// Test seam: while set, atomic writes stop after this many bytes and fail as a full disk would.
void SetAtomicWriteFailureAfter(std::optional<std::size_t> bytes);

}  // namespace engine
