#include "foundation/kit/animation_names.h"

namespace Animations {

std::string ToString(AnimationNames value) {
    switch (value) {
        case AnimationNames::None:
            return "None";
        case AnimationNames::Idle:
            return "Idle";
        case AnimationNames::Destroy:
            return "Destroy";
        case AnimationNames::Bounce:
            return "Bounce";
        case AnimationNames::Move:
            return "Move";
        case AnimationNames::ShowUp:
            return "ShowUp";
        case AnimationNames::IdleHide:
            return "IdleHide";
        case AnimationNames::TireBounce1:
            return "TireBounce1";
        case AnimationNames::TireBounce2:
            return "TireBounce2";
        case AnimationNames::TireBounce3:
            return "TireBounce3";
        case AnimationNames::FlyInUI:
            return "FlyInUI";
        case AnimationNames::HideAfterFly:
            return "HideAfterFly";
        case AnimationNames::Bounce_0:
            return "Bounce_0";
        case AnimationNames::Bounce_1:
            return "Bounce_1";
        case AnimationNames::Bounce_2:
            return "Bounce_2";
        case AnimationNames::Fly:
            return "Fly";
        case AnimationNames::HeartFly:
            return "HeartFly";
        case AnimationNames::Merge:
            return "Merge";
        case AnimationNames::ShowUp_0:
            return "ShowUp_0";
        case AnimationNames::ShowUp_1:
            return "ShowUp_1";
        case AnimationNames::Hide:
            return "Hide";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Animations
