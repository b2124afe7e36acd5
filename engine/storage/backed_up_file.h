#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/atomic_file.h"

namespace engine {

// A file kept with its backup, as the save game and the preferences are.
//
// Writing: the new contents go whole to "<file>.new" (through a temporary file, WriteFileAtomically,
// its bytes synced to the disk before its rename); then the file becomes "<file>.bak" and "<file>.new"
// takes its place, and the folder is synced once, after the last rename: two syncs for a write. A
// crash at any moment leaves a whole file in one of the three places, whichever of the renames
// reached the disk (the file, or "<file>.new" where the file is gone).
//
// Reading: the first usable of the file, "<file>.new" (a write cut off before it took the file's
// place) and "<file>.bak". A candidate that is no regular file (a folder, a named pipe, a device),
// cannot be read, or that the caller's check refuses, is moved aside with one error line and the
// next is tried; so a later write never rotates a damaged file over a good backup, and nothing is
// ever waited on.
class BackedUpFile {
  public:
    static constexpr std::string_view NewSuffix = ".new";     // a write made whole, not yet in place
    static constexpr std::string_view BackupSuffix = ".bak";  // the file the last write replaced

    // `what` names the file in log lines ("The save file", "The preferences file").
    BackedUpFile(std::filesystem::path file, std::string what);

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] std::filesystem::path NewFile() const;
    [[nodiscard]] std::filesystem::path BackupFile() const;
    // Where the contents may lie, in the order they are read.
    [[nodiscard]] std::array<std::filesystem::path, 3> Candidates() const;

    // --- Reading
    // Empty when the bytes read from `path` are usable; else why not.
    using Check =
        std::function<std::optional<std::string>(const std::filesystem::path& path, std::string_view bytes)>;
    struct Loaded {
        std::filesystem::path path;  // the candidate that was read
        std::string bytes;
    };
    // The first usable candidate; empty when none is (the unusable ones moved aside).
    [[nodiscard]] std::optional<Loaded> Load(const Check& check) const;

    // --- Writing
    // Both steps below. False (logged) when the contents are not in place; the old file then still
    // reads.
    [[nodiscard]] bool Write(std::string_view contents) const;
    // The contents written whole to "<file>.new", its bytes on the disk; its name too unless `sync`
    // leaves the folder's sync to the caller (PutNewInPlace syncs it in any case).
    [[nodiscard]] bool WriteNew(std::string_view contents, FolderSync sync = FolderSync::Now) const;
    // The file kept as the backup and "<file>.new" put in its place, the folder synced after both
    // renames. Something in the backup's place that is no regular file is moved aside first; when the
    // backup cannot be kept, the new file takes the old one's place without it, with an error line.
    [[nodiscard]] bool PutNewInPlace() const;

    // --- Housekeeping
    // Whether anything stands in one of the three places, usable or not.
    [[nodiscard]] bool Exists() const;
    // Deletes all three. False (logged) when one exists and cannot be deleted.
    bool Remove() const;

  private:
    std::filesystem::path file_;
    std::string what_;
};

}  // namespace engine
