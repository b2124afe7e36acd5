/*
 * Writes new contents to a uniquely named temporary in the target's own folder and renames it over
 * the target, so the target changes in one step. Stage does the slow disk work and Commit the
 * swap. A failure at any step goes through Fail, which removes the temporary and keeps the reason
 * that Commit tests before renaming. A non-empty temporary_ marks a file on the disk that this
 * object must unlink.
 */
#include "engine/storage/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Set by tests between writes; read by writers on any thread.
std::optional<std::size_t> g_failAfter;
// Keeps names apart within one process, whichever thread stages; the process id in the name does
// so between processes.
std::atomic<unsigned> g_temporaryCounter = 0;

// Writes everything, retrying short writes and interruptions. Returns an errno value, 0 on success.
int WriteAll(int fd, std::string_view contents) {
    size_t limit = contents.size();
    // With 10 bytes to write, a limit of 4 puts four bytes in the file and ends in ENOSPC; a limit
    // of 10 or more changes nothing.
    const bool injected = g_failAfter.has_value() && *g_failAfter < contents.size();
    if (injected) {
        limit = *g_failAfter;
    }
    size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, contents.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return injected ? ENOSPC : 0;
}

}  // namespace

StagedFile StagedFile::Stage(const fs::path& path, std::string_view contents) {
    StagedFile staged(path);
    if (const auto kind = NotARegularFile(path)) {
        staged.Fail("check", "it is " + *kind + ", not a file: it is left as it is");
        return staged;
    }
    // Appended piece by piece: GCC 12 warns falsely about the chained + form when optimising.
    std::string temporaryName = ".";
    temporaryName.append(path.filename().string());
    temporaryName.append(kTemporaryMark);
    temporaryName.append(std::to_string(::getpid()));
    temporaryName.push_back('-');
    temporaryName.append(std::to_string(++g_temporaryCounter));
    const fs::path temporary = FolderOf(path) / temporaryName;

    // O_EXCL refuses a name that already exists, so another writer's temporary is not overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        staged.Fail("create temporary", std::strerror(errno));
        return staged;
    }
    // Set only now that the file exists: from here on Fail and the destructor unlink it.
    staged.temporary_ = temporary;
    if (const int error = WriteAll(fd, contents); error != 0) {
        ::close(fd);
        staged.Fail("write", std::strerror(error));
        return staged;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents. The error is saved first because close may change errno.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        staged.Fail("sync", std::strerror(error));
        return staged;
    }
    if (::close(fd) != 0) {
        staged.Fail("close", std::strerror(errno));
    }
    return staged;
}

// The exchange empties the source's temporary_, so its destructor does not unlink the file that
// now belongs here.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : path_(std::move(other.path_)),
      temporary_(std::exchange(other.temporary_, {})),
      failedStep_(std::move(other.failedStep_)),
      reason_(std::move(other.reason_)) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        // The temporary held so far must go before its name is overwritten, or nothing would
        // remove it.
        Drop();
        path_ = std::move(other.path_);
        temporary_ = std::exchange(other.temporary_, {});
        failedStep_ = std::move(other.failedStep_);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

StagedFile::~StagedFile() {
    Drop();
}

bool StagedFile::Commit(FolderSync sync) {
    // A failed staging skips the rename and shares the report below with a failed rename.
    if (failedStep_.empty() && ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        Fail("rename", std::strerror(errno));
    }
    if (!failedStep_.empty()) {
        Log::Error("Could not write " + path_.string() + " (" + failedStep_ + "): " + reason_);
        return false;
    }
    // The rename used up the temporary name; clearing it leaves the destructor nothing to unlink.
    temporary_.clear();
    if (sync == FolderSync::Now) {
        SyncFolder(FolderOf(path_));
    }
    return true;
}

void StagedFile::Fail(std::string step, std::string reason) {
    // Safe to repeat, since Drop does nothing once temporary_ is empty.
    Drop();
    failedStep_ = std::move(step);
    reason_ = std::move(reason);
}

void StagedFile::Drop() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void SetAtomicWriteFailureAfter(std::optional<std::size_t> bytes) {
    g_failAfter = bytes;
}

}  // namespace engine
