/*
 * Keeps a process-wide data folder and reads and writes whole files. The folder and the write
 * limit sit in one shared state, and its mutex is held for each access. A write goes through a
 * temporary file, a flush and a rename, in that order, so that the target's name doesn't point at
 * half-written contents.
 */
#include "foundation/kit/storage_seam.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/platform/log.h"

namespace hayloft::storage {
namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path folder = std::filesystem::current_path();
    std::optional<std::size_t> failAfter;
};

State& Shared() {
    static State state;
    return state;
}

bool WriteAll(int fd, std::string_view bytes) {
    // A write may take fewer bytes than asked, so the rest is sent from where it stopped; EINTR
    // only repeats the call.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string PersistentDataPath() {
    std::lock_guard lock(Shared().mutex);
    std::string path = Shared().folder.string();
    // Strips the trailing slashes but leaves a lone one: "/data//" becomes "/data" and "/" stays.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

void SetPersistentDataPath(const std::filesystem::path& folder) {
    std::lock_guard lock(Shared().mutex);
    Shared().folder = folder;
}

void SetAtomicWriteFailureAfter(std::optional<std::size_t> bytes) {
    std::lock_guard lock(Shared().mutex);
    Shared().failAfter = bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::optional<std::size_t> failAfter;
    {
        // Copied under the lock and used after it, so that slow disk work doesn't hold up the
        // other functions.
        std::lock_guard lock(Shared().mutex);
        failAfter = Shared().failAfter;
    }
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // A limit of 4 on 10 bytes writes 4 and then fails; a limit of 10 lets all 10 through without
    // a failure.
    const bool cut = failAfter && *failAfter < contents.size();
    bool ok = WriteAll(fd, cut ? contents.substr(0, *failAfter) : contents) && !cut && ::fsync(fd) == 0;
    // Saved here because close may overwrite errno before the log reads it.
    const int error = cut ? ENOSPC : errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        engine::Log::Error("Cannot write " + path.string() + ": " + std::strerror(ok ? errno : error));
        std::filesystem::remove(temp);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir =
        ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr) {
            *error = std::strerror(errno);
        }
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
        if (error != nullptr) {
            *error = "read error";
        }
        return std::nullopt;
    }
    return bytes;
}

}  // namespace hayloft::storage
