/*
 * Keeps a file together with a fresh copy and a backup beside it, so that an interrupted write or
 * a damaged file still leaves something to read. Writing fills the new file first, then shifts the
 * current file to the backup and the new one into its place. Loading tries the three in a fixed
 * order and moves what it cannot use out of the way.
 */
#include "engine/storage/backed_up_file.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/damaged_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The suffix goes after the whole name, extension included: "a.dat" becomes "a.dat.new".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

// Anything at all at the path, a dangling link or a named pipe included.
bool Present(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

BackedUpFile::BackedUpFile(fs::path file, std::string what)
    : file_(std::move(file)), what_(std::move(what)) {}

fs::path BackedUpFile::NewFile() const {
    return WithSuffix(file_, NewSuffix);
}

fs::path BackedUpFile::BackupFile() const {
    return WithSuffix(file_, BackupSuffix);
}

// The order is Load's preference. A new file that was written but not put in place is therefore
// read only when the main file is missing or refused.
std::array<fs::path, 3> BackedUpFile::Candidates() const {
    return {file_, NewFile(), BackupFile()};
}

std::optional<BackedUpFile::Loaded> BackedUpFile::Load(const Check& check) const {
    for (const fs::path& candidate : Candidates()) {
        std::error_code error;
        if (!fs::exists(candidate, error)) {
            continue;
        }
        std::string problem;
        std::optional<std::string> bytes = ReadFile(candidate, &problem);
        if (bytes) {
            // The check returns a reason to refuse, or empty to accept. Dropping the bytes sends
            // refused contents down the same path as an unreadable file.
            if (const std::optional<std::string> refused = check(candidate, *bytes)) {
                problem = *refused;
                bytes.reset();
            }
        }
        if (!bytes) {
            (void)MoveDamagedFileAside(candidate, what_, problem);
            continue;
        }
        if (candidate != file_) {
            Log::Warning(what_ + " " + file_.string() + " was read from " + candidate.string());
        }
        return Loaded{candidate, std::move(*bytes)};
    }
    return std::nullopt;
}

bool BackedUpFile::Write(std::string_view contents) const {
    // The first sync can wait because PutNewInPlace syncs the same folder after its last rename.
    return WriteNew(contents, FolderSync::Later) && PutNewInPlace();
}

bool BackedUpFile::WriteNew(std::string_view contents, FolderSync sync) const {
    const fs::path fresh = NewFile();
    // WriteFileAtomically fails on anything but a regular file, so such a thing has to leave the
    // name first.
    if (const auto kind = NotARegularFile(fresh)) {
        (void)MoveDamagedFileAside(fresh, what_, "it is " + *kind + ", not a file");
    }
    return WriteFileAtomically(fresh, contents, sync);
}

// Needs the new file to be there already. With file A, backup Z and new B, the first rename leaves
// backup A and no main file, the second makes B the file; Z is gone. If the backup rename fails, B
// still replaces A.
bool BackedUpFile::PutNewInPlace() const {
    const fs::path backup = BackupFile();
    for (const fs::path& place : {backup, file_}) {
        if (const auto kind = NotARegularFile(place)) {
            (void)MoveDamagedFileAside(place, what_, "it is " + *kind + ", not a file");
        }
    }
    // One folder sync for both renames: whichever reached the disk without the other, the newest
    // whole file is read (the file, or "<file>.new" while the file is gone).
    if (Present(file_) && !RenameDurably(file_, backup, FolderSync::Later)) {
        Log::Error(what_ + " " + file_.string() + " is replaced without keeping a backup");
    }
    return RenameDurably(NewFile(), file_);
}

// Counts folders and dangling links too, so true does not promise that Load finds anything usable.
bool BackedUpFile::Exists() const {
    const auto candidates = Candidates();
    return std::any_of(candidates.begin(), candidates.end(), Present);
}

bool BackedUpFile::Remove() const {
    bool removed = true;
    for (const fs::path& candidate : Candidates()) {
        std::error_code error;
        // A missing file sets no error, so removing what is not there counts as success; a failure
        // does not stop the remaining ones.
        fs::remove(candidate, error);
        if (error) {
            Log::Error("Cannot delete " + candidate.string() + ": " + error.message());
            removed = false;
        }
    }
    return removed;
}

}  // namespace engine
