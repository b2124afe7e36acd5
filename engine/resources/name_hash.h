#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

// Hashes a name of any string type alike: a std::unordered_map keyed by std::string and given
// std::equal_to<> is then searched with a string_view without making a string of it.
struct NameHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};

}  // namespace engine
