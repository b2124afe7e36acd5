/*
 * Pairs the AnimationNames values with their text in a compile-time table, which ToString searches
 * to make names readable in messages such as warnings.
 */
#include "foundation/kit/animation_names.h"

#include "engine/serial/enum_names.h"

namespace Animations {
namespace {

// A value without a row here still converts, but to its number: 21 would give "21". A new enum
// member therefore needs a row here as well as an entry in the header's EnumMembers list.
constexpr auto kNames = engine::MakeEnumNames<AnimationNames>({
    {AnimationNames::None, "None"},
    {AnimationNames::Idle, "Idle"},
    {AnimationNames::Destroy, "Destroy"},
    {AnimationNames::Bounce, "Bounce"},
    {AnimationNames::Move, "Move"},
    {AnimationNames::ShowUp, "ShowUp"},
    {AnimationNames::IdleHide, "IdleHide"},
    {AnimationNames::TireBounce1, "TireBounce1"},
    {AnimationNames::TireBounce2, "TireBounce2"},
    {AnimationNames::TireBounce3, "TireBounce3"},
    {AnimationNames::FlyInUI, "FlyInUI"},
    {AnimationNames::HideAfterFly, "HideAfterFly"},
    {AnimationNames::Bounce_0, "Bounce_0"},
    {AnimationNames::Bounce_1, "Bounce_1"},
    {AnimationNames::Bounce_2, "Bounce_2"},
    {AnimationNames::Fly, "Fly"},
    {AnimationNames::HeartFly, "HeartFly"},
    {AnimationNames::Merge, "Merge"},
    {AnimationNames::ShowUp_0, "ShowUp_0"},
    {AnimationNames::ShowUp_1, "ShowUp_1"},
    {AnimationNames::Hide, "Hide"},
});

}  // namespace

std::string ToString(AnimationNames value) {
    return kNames.NameOrNumber(value);
}

}  // namespace Animations
