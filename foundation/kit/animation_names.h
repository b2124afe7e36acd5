#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/kit/enum_members.h"

namespace Animations {

// The names by which code asks an animated object to play; each object's table maps them to its
// skeleton's own animations. Values reach scene data: append-only, never renumber.
enum class AnimationNames : std::int32_t {
    None = 0,
    Idle = 1,
    Destroy = 2,
    Bounce = 3,
    Move = 4,
    ShowUp = 5,
    IdleHide = 6,
    TireBounce1 = 7,
    TireBounce2 = 8,
    TireBounce3 = 9,
    FlyInUI = 10,
    HideAfterFly = 11,
    Bounce_0 = 12,
    Bounce_1 = 13,
    Bounce_2 = 14,
    Fly = 15,
    HeartFly = 16,
    Merge = 17,
    ShowUp_0 = 18,
    ShowUp_1 = 19,
    Hide = 20,
};

// The member's name, or the number as text for a value that is no member.
[[nodiscard]] std::string ToString(AnimationNames value);

// A row of an object's animation table.
struct AnimationsList {
    AnimationNames name = AnimationNames::None;  // what callers ask for
    int loop = 0;                                // -1: for ever; n above 1: n times in all; 0 or 1: once
    std::string animation;                       // the skeleton's own animation
};

// What follows an animation that has finished; `None` plays nothing.
struct CompleteAnimationsList {
    AnimationNames name = AnimationNames::None;
    AnimationNames next = AnimationNames::None;
};

}  // namespace Animations

template <>
struct Zeth::EnumMembers<Animations::AnimationNames> {
    using N = Animations::AnimationNames;
    static constexpr std::array values{
        N::None,        N::Idle,        N::Destroy,     N::Bounce,  N::Move,         N::ShowUp,   N::IdleHide,
        N::TireBounce1, N::TireBounce2, N::TireBounce3, N::FlyInUI, N::HideAfterFly, N::Bounce_0, N::Bounce_1,
        N::Bounce_2,    N::Fly,         N::HeartFly,    N::Merge,   N::ShowUp_0,     N::ShowUp_1, N::Hide};
};
