/*
 * Turns a walker's request into one animator state and plays it by name. The animator is looked up
 * once on waking; without one, requests do nothing.
 */
#include "farm_actors/dogs/dog_animation_controller.h"

#include <stdexcept>
#include <string>

#include "engine/platform/random.h"

namespace MetaWorld {

void DogAnimationController::Awake() {
    _animator = GetComponentInChildren<engine::Animator>(true);
}

NamesDodAnimation DogAnimationController::SelectAnimation(TypeDodAnimation type) {
    switch (type) {
        case TypeDodAnimation::Move:
            return NamesDodAnimation::Run;
        case TypeDodAnimation::Action:
            return NamesDodAnimation::GivePaw;
        case TypeDodAnimation::Idle:
            // The upper bound is exclusive, hence the + 1: the draw runs over 3 to 7, Idle to
            // Sniff. A state added after Tilt stays out of it.
            return static_cast<NamesDodAnimation>(engine::Random::Range(
                static_cast<int>(NamesDodAnimation::Idle), static_cast<int>(NamesDodAnimation::Sniff) + 1));
        default:
            throw std::out_of_range("typeDodAnimation: " + std::to_string(static_cast<int>(type)));
    }
}

void DogAnimationController::PlayAnimation(TypeDodAnimation type) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return;
    }
    current_ = SelectAnimation(type);
    (void)animator->Play(ToString(current_));
}

}  // namespace MetaWorld
