#pragma once

#include <array>
#include <cstdint>

#include "foundation/kit/enum_members.h"

namespace Zeth {

// Where something goes: the side a panel hides to.
enum class Direction : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Center = 5,
};

template <>
struct EnumMembers<Direction> {
    static constexpr std::array values{Direction::None, Direction::Up,    Direction::Down,
                                       Direction::Left, Direction::Right, Direction::Center};
};

}  // namespace Zeth
