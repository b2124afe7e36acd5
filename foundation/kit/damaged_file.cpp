/*
 * Probes numbered names beside the file until one is free, then renames to it; the first rename
 * attempt settles the result, whether it succeeds or fails.
 */
#include "foundation/kit/damaged_file.h"

#include <string>
#include <system_error>

#include "engine/platform/log.h"

namespace Kestrin {

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file) {
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path aside =
            file.string() + (n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
        // The error_code overloads report a file system failure here instead of throwing, so the
        // caller gets an empty result and the log gets the reason.
        std::error_code error;
        if (std::filesystem::exists(aside, error)) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        if (error) {
            engine::Log::Error("Cannot move the damaged file " + file.string() +
                               " aside: " + error.message());
            return std::nullopt;
        }
        engine::Log::Warning("Moved the damaged file " + file.string() + " aside to " + aside.string());
        return aside;
    }
    engine::Log::Error("Cannot move the damaged file " + file.string() + " aside: too many damaged copies");
    return std::nullopt;
}

}  // namespace Kestrin
