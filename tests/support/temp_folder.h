#pragma once

// A fresh persistent data folder for one test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/kit/storage_seam.h"

namespace hayloft::testing {

class TempDataFolder {
  public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hayloft-data-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
        hayloft::storage::SetPersistentDataPath(path_);
    }
    ~TempDataFolder() {
        hayloft::storage::SetAtomicWriteFailureAfter(std::nullopt);
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace hayloft::testing
