#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Stand-in for the engine's storage (the persistent data folder and the atomic file write) until it
// lands; the names follow it (engine::Application::persistentDataPath, engine::WriteFileAtomically,
// engine::ReadFile, engine::SetAtomicWriteFailureAfter) so that callers switch over line by line.
namespace hayloft::storage {

// The persistent data folder, without a trailing '/'. Set by the app and by tests.
[[nodiscard]] std::string PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& folder);

// Writes to a temporary file beside the target, flushes it to the disk and renames it over the target:
// the file holds its old or its new contents, never a mix. False on failure (logged), old file untouched.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or nothing with the reason in `error`.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

// Test seam: while set, atomic writes stop after this many bytes and fail as a full disk would.
void SetAtomicWriteFailureAfter(std::optional<std::size_t> bytes);

}  // namespace hayloft::storage
