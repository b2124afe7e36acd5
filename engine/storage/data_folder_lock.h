#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// One game per data folder: an exclusive lock on "<folder>/hayloft.lock", held while this object
// lives (the life of the process in the game) and released by the system when the process ends, kill
// included. The file holds the holder's process id, for the message of a second start.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "hayloft.lock";

    // The lock, or empty with the reason in `error` ("... is in use by the game's process 4242").
    [[nodiscard]] static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                               std::string* error);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
