/*
 * Picks the data folder from the caller's choice or the environment, creates it with its parents
 * and returns it as an absolute path.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::filesystem::path>& chosen,
                                                       std::string* error) {
    std::filesystem::path folder;
    // An empty path counts as no choice, so the environment decides.
    if (chosen && !chosen->empty()) {
        folder = *chosen;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        // The base-directory rules ignore a relative XDG_DATA_HOME.
        folder = std::filesystem::path(xdg) / "hayloft";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        folder = std::filesystem::path(home) / ".local" / "share" / "hayloft";
    } else {
        if (error != nullptr) {
            *error = "neither XDG_DATA_HOME nor HOME is set; pass --data-dir";
        }
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error. The second test catches a path that is there but
    // is something else.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        if (error != nullptr) {
            *error = "cannot create " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
        }
        return std::nullopt;
    }
    // Made absolute so that a later change of the working directory does not move a folder given
    // as a relative path.
    return std::filesystem::absolute(folder, ec);
}

}  // namespace engine
