#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace InGame {

// One table of an enumeration's members and their names, for the puzzle's enumerations that reach
// level files, script prints and logs. The names are the members' own and part of the file format.
template <class E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

// The member's name, or the number as text for a value that is no member.
template <class E, std::size_t N>
[[nodiscard]] std::string NameOf(const EnumNameTable<E, N>& table, E value) {
    for (const auto& [member, name] : table) {
        if (member == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

// The member of that exact name, or nothing.
template <class E, std::size_t N>
[[nodiscard]] std::optional<E> MemberNamed(const EnumNameTable<E, N>& table, std::string_view name) {
    for (const auto& [member, memberName] : table) {
        if (memberName == name) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace InGame
