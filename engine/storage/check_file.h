#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/staged_file.h"

namespace engine {

// The check values of a file's recent contents, in a small text file beside it ("<file>.check"),
// written through a temporary file and a rename like every file. A reader that finds the file's bytes
// among none of them knows the bytes changed after they were written (a flipped bit, a cut, another
// program's hand): the file is damaged even when it still parses. Without a check file the file is
// read unchecked, as one made by another program is.
//
// The check file holds a first line "hayloft-check 1", then one line per value, newest first.
class CheckFile {
  public:
    static constexpr std::string_view Suffix = ".check";
    static constexpr std::size_t kMaxValues = 3;  // the file, its new write and its backup

    // Checks `file` ("<file>.check" beside it).
    explicit CheckFile(const std::filesystem::path& file);

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    // The check value of some bytes: their size and a 64-bit FNV-1a hash, which changes whenever
    // any one byte does.
    [[nodiscard]] static std::string ValueOf(std::string_view bytes);

    // The values listed, newest first; empty when there is no check file. A check file that cannot
    // be read is moved aside (one error line) and counts as none.
    [[nodiscard]] std::optional<std::vector<std::string>> Read() const;
    // Lists `newest` first, then as many of `older` as fit, each once. False (logged) on failure.
    [[nodiscard]] bool Write(const std::string& newest, const std::vector<std::string>& older) const;
    // The same list written and synced beside the check file, put in place by its Commit; logs
    // nothing itself, and may run on another thread.
    [[nodiscard]] StagedFile Stage(const std::string& newest, const std::vector<std::string>& older) const;
    // Deletes the check file. False (logged) when it exists and cannot be deleted.
    bool Remove() const;

  private:
    std::filesystem::path path_;
};

}  // namespace engine
