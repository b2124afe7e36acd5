#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/atomic_file.h"

namespace engine {

// A file's new contents on the disk under a temporary name beside it, flushed, waiting to take the
// file's place (Commit, a rename) or to be dropped (the temporary goes with the object). The first
// half of WriteFileAtomically, for a writer that syncs two files side by side and puts them in place
// in its own order. Staging logs nothing and touches nothing but the disk, so it may run on another
// thread; a failure is kept and logged by Commit, so a caller that drops the file after another step
// failed logs only that step.
class StagedFile {
  public:
    // Marks the temporary files' names: ".<file>.tmp-<pid>-<n>".
    static constexpr std::string_view kTemporaryMark = ".tmp-";

    // Writes and syncs `contents` for `path`; never throws but for a lack of memory.
    [[nodiscard]] static StagedFile Stage(const std::filesystem::path& path, std::string_view contents);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Renames the temporary over the file, then syncs the folder (unless `sync` leaves it to the
    // caller). False on failure, logged with the path and the reason, the staging's own included;
    // the file is then untouched and no temporary is left behind.
    [[nodiscard]] bool Commit(FolderSync sync = FolderSync::Now);

  private:
    explicit StagedFile(std::filesystem::path path) : path_(std::move(path)) {}
    void Fail(std::string step, std::string reason);
    void Drop();

    std::filesystem::path path_;
    std::filesystem::path temporary_;  // empty once committed or dropped, or when staging failed
    std::string failedStep_;           // empty while staging has not failed
    std::string reason_;
};

}  // namespace engine
