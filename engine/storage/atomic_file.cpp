#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::optional<std::size_t> g_failAfter;
unsigned g_temporaryCounter = 0;

// Writes everything, retrying short writes and interruptions. Returns an errno value, 0 on success.
int WriteAll(int fd, std::string_view contents) {
    size_t limit = contents.size();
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

bool Fail(const std::filesystem::path& path, const std::string& step, int error,
          const std::filesystem::path& temporary) {
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    Log::Error("Could not write " + path.string() + " (" + step + "): " + std::strerror(error));
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Appended piece by piece: GCC 12 warns falsely about the chained + form when optimising.
    std::string temporaryName = ".";
    temporaryName.append(path.filename().string());
    temporaryName.append(".tmp-");
    temporaryName.append(std::to_string(::getpid()));
    temporaryName.push_back('-');
    temporaryName.append(std::to_string(++g_temporaryCounter));
    const std::filesystem::path temporary = folder / temporaryName;

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(path, "create temporary", errno, {});
    }
    if (const int error = WriteAll(fd, contents); error != 0) {
        ::close(fd);
        return Fail(path, "write", error, temporary);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(path, "sync", error, temporary);
    }
    if (::close(fd) != 0) {
        return Fail(path, "close", errno, temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return Fail(path, "rename", errno, temporary);
    }
    // The rename itself must reach the disk, or a crash can bring the old name back.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        if (error != nullptr) {
            *error = "read error";
        }
        return std::nullopt;
    }
    return std::move(buffer).str();
}

void SetAtomicWriteFailureAfter(std::optional<std::size_t> bytes) {
    g_failAfter = bytes;
}

}  // namespace engine
