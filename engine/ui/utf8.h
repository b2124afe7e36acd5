#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The text cut into characters (UTF-8 code points); a byte that starts no valid sequence counts
// as one character of its own. The views point into `text`.
[[nodiscard]] std::vector<std::string_view> SplitCharacters(std::string_view text);

}  // namespace engine
