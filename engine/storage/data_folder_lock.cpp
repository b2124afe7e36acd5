/*
 * Holds a data folder for one process through flock on a file inside it. The lock belongs to the
 * open descriptor, so the object owns that descriptor: moving hands it over, and closing it gives
 * the lock up. The process id in the file only serves the message; the lock alone decides who
 * holds the folder.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                      std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<DataFolderLock> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    const std::filesystem::path file = folder / kFileName;
    // Not blocking, and no following a link: the lock file is the game's own.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        return fail("cannot open " + file.string() + ": " + std::strerror(errno));
    }
    // Taken before the file is changed, so a start that loses still finds the holder's id in it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because pread and close may overwrite errno.
        const int code = errno;
        std::string holder;
        char buffer[32] = {};
        const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
        // Stops at the newline, so "4242\n" gives "4242". An empty file or a failed read (n is -1)
        // leaves `holder` empty, and the message then names no process.
        for (ssize_t i = 0; i < n && buffer[i] >= '0' && buffer[i] <= '9'; ++i) {
            holder += buffer[i];
        }
        ::close(fd);
        if (code != EWOULDBLOCK) {
            return fail("cannot lock " + file.string() + ": " + std::strerror(code));
        }
        return fail(
            "the data folder " + folder.string() + " is in use by " +
            (holder.empty() ? std::string("another process of the game") : "the game's process " + holder));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave the tail of a longer one behind it.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        const int code = errno;
        ::close(fd);
        return fail("cannot write " + file.string() + ": " + std::strerror(code));
    }
    return DataFolderLock(fd);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace engine
