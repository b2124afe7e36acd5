/*
 * Reads whole files and replaces them so that a crash leaves old or new contents. Writing goes
 * through StagedFile, which makes a temporary file and commits it; renames and folder syncs are
 * offered separately for callers that move several files. Reading and the check for odd things at
 * a path share one test of the file type. Temporaries carry their writer's process id in their
 * names, which lets a later run tell abandoned ones from those still in use.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/storage/staged_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty means a regular file; otherwise the words fit into "it is ..., not a file". Callers pass
// the mode from stat or fstat, which follow links, so a link is judged by its target.
std::optional<std::string> KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t TemporaryOwner(const std::string& name) {
    if (name.empty() || name.front() != '.') {
        return 0;
    }
    // The last mark counts, as the part before it may contain the same text. What follows must be
    // process id, dash, counter and nothing more: "4711-2" gives 4711, while "4711" and "4711-2x"
    // give 0.
    const std::size_t mark = name.rfind(StagedFile::kTemporaryMark);
    if (mark == std::string::npos) {
        return 0;
    }
    const char* first = name.data() + mark + StagedFile::kTemporaryMark.size();
    const char* last = name.data() + name.size();
    long pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    // The end is tested before *end is read. Zero and negative ids are refused because kill()
    // would take them as process groups.
    if (ec != std::errc() || end == last || *end != '-' || pid <= 0) {
        return 0;
    }
    unsigned counter = 0;
    const auto [counterEnd, counterEc] = std::from_chars(end + 1, last, counter);
    if (counterEc != std::errc() || counterEnd != last) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view contents, FolderSync sync) {
    return StagedFile::Stage(path, contents).Commit(sync);
}

fs::path FolderOf(const fs::path& path) {
    // "saves/a.dat" gives "saves"; a bare "a.dat" has an empty parent, which open() could not use.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

void SyncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool RenameDurably(const fs::path& from, const fs::path& to, FolderSync sync) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("Could not rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno));
        return false;
    }
    if (sync == FolderSync::Now) {
        // Only the folder of the new name is synced, which covers both names when they share it.
        SyncFolder(FolderOf(to));
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    // Not blocking: opening a named pipe would otherwise wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return fail(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close() may overwrite errno.
        const int code = errno;
        ::close(fd);
        return fail(std::strerror(code));
    }
    // The type comes from the open descriptor, not from the path, so it describes the very file
    // that is read below.
    if (const auto kind = KindOf(info.st_mode)) {
        ::close(fd);
        return fail("it is " + *kind + ", not a file");
    }
    // Read straight into the string, sized from the file with a byte to spare so that one read
    // also meets the end; a file that grows meanwhile is read whole all the same.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() + 65536);
        }
        // For a 100-byte file the buffer has 101 bytes: the first read normally fills 100, the
        // next has one byte of room and returns 0, and the loop ends without growing the buffer.
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            const int code = errno;
            ::close(fd);
            return fail(std::strerror(code));
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    // Cuts off the spare bytes, which would otherwise end the contents with zeros.
    bytes.resize(filled);
    ::close(fd);
    return bytes;
}

std::optional<std::string> NotARegularFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;  // nothing there (a dangling link is replaced like a missing file)
    }
    return KindOf(info.st_mode);
}

int RemoveDeadTemporaries(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH proves it
        // gone; a refusal for lack of rights means it is running, so its file stays. errno is read
        // only after kill() has failed.
        if (owner == 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) {
            continue;  // not ours, or its writer may still be at work
        }
        // Separate from ec, which the loop condition tests: one file that cannot be removed must
        // not end the sweep.
        std::error_code removeError;
        if (it->is_regular_file(removeError) && fs::remove(it->path(), removeError)) {
            ++removed;
            Log::Info("Removed " + it->path().string() + ", left by a process that ended while writing it");
        }
    }
    return removed;
}

}  // namespace engine
