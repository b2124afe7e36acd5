#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Moves a file that cannot be used (damaged, unreadable, or no regular file at all) to the first free
// name of "<file>.damaged", "<file>.damaged-2", ... so that it is kept for recovery and never
// overwritten. Logs one error line naming the file as `what` calls it ("The save file"), the reason
// and where it went. The new path, or empty when it could not be moved (said in the same line).
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          std::string_view what, std::string_view reason);

}  // namespace engine
