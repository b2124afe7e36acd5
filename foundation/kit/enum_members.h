#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Zeth {

// The members of an enumeration, ascending by value, for the kit's pickers over whole enumerations.
// An enumeration takes part by specialising this beside its declaration:
//
//     template <>
//     struct EnumMembers<Direction> {
//         static constexpr std::array values{Direction::None, Direction::Up, ...};
//     };
template <class E>
struct EnumMembers;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    { EnumMembers<E>::values.size() } -> std::convertible_to<std::size_t>;
};

}  // namespace Zeth
