/*
 * Renames an unusable file to a free name beside it and reports the outcome in a single log line,
 * whose start is put together before the search for a name begins.
 */
#include "engine/storage/damaged_file.h"

#include <string>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          std::string_view what, std::string_view reason) {
    std::string line(what);
    line += ' ';
    line += file.string();
    line += " is damaged (";
    line += reason;
    line += ")";
    for (int n = 1; n < 1000; ++n) {
        // For "a.json" the names tried are "a.json.damaged", then "a.json.damaged-2", up to
        // "a.json.damaged-999".
        const std::filesystem::path aside =
            file.string() + (n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
        std::error_code error;
        // A rename would replace a file already at that name, so taken names are skipped, dangling
        // links included.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        if (error) {
            Log::Error(line + " and cannot be moved aside: " + error.message());
            return std::nullopt;
        }
        // Not synced: a crash that undoes the move leaves the damaged file where the next start sets
        // it aside again.
        Log::Error(line + "; moved aside to " + aside.string());
        return aside;
    }
    Log::Error(line + " and cannot be moved aside: too many damaged copies");
    return std::nullopt;
}

}  // namespace engine
