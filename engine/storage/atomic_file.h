#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether a write or a rename syncs its folder itself, or leaves that to its caller, who renames more
// in the same folder and syncs it once after the last (every rename before a folder sync survives a
// crash with it; a rename not yet followed by one may not).
enum class FolderSync { Now, Later };

// Writes the file so that it holds either its old or its new contents, never a mix: the bytes go to
// a temporary file in the same folder, are flushed to the disk, and the temporary is renamed over
// the target; then the folder itself is synced (unless `sync` leaves it to the caller). Every file the
// game writes goes through here. False on failure (logged with the path and the reason); the old
// file is then untouched and no temporary file is left behind. The folder must exist. Something at
// the path that is not a regular file (a folder, a named pipe, a device) is never replaced: the write
// fails.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                       FolderSync sync = FolderSync::Now);

// Renames a file and syncs the folder (unless `sync` leaves it to the caller), so that the new name
// survives a crash. False (logged) when the rename fails.
[[nodiscard]] bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                                 FolderSync sync = FolderSync::Now);

// Flushes the folder's entries to the disk: a rename survives a crash only once its folder is synced.
void SyncFolder(const std::filesystem::path& folder);
// The folder that holds `path` ("." for a bare file name): the one to sync after a rename.
[[nodiscard]] std::filesystem::path FolderOf(const std::filesystem::path& path);

// The whole file, or empty when it cannot be read; the reason goes to `error` when given. Only a
// regular file is read: a folder, a named pipe or a device is refused at once, never waited on.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

// What stands at the path when it is neither a regular file nor nothing ("a folder", "a named pipe",
// "a device", ...); empty for a regular file or no file.
[[nodiscard]] std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

// Removes the temporary files that a process of the game, killed while writing, left in the folder;
// the temporaries of processes still running are kept. The number removed.
int RemoveDeadTemporaries(const std::filesystem::path& folder);

// Test seam: while set, atomic writes stop after this many bytes and fail as a full disk would.
void SetAtomicWriteFailureAfter(std::optional<std::size_t> bytes);

}  // namespace engine
