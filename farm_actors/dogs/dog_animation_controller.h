#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/serial/enum_names.h"

namespace MetaWorld {

// What the walker asks the dog's animation for.
enum class TypeDodAnimation : std::int32_t { None = 0, Move = 1, Action = 2, Idle = 3 };

// The states of the dog's animator, played by the member's name. Append-only.
enum class NamesDodAnimation : std::int32_t {
    None = 0,
    Run = 1,
    GivePaw = 2,
    Idle = 3,
    Scratch = 4,
    IdleSit = 5,
    Shake = 6,
    Sniff = 7,
    Tilt = 8,
};

inline constexpr auto kNamesDodAnimationNames = engine::MakeEnumNames<NamesDodAnimation>({
    {NamesDodAnimation::None, "None"},
    {NamesDodAnimation::Run, "Run"},
    {NamesDodAnimation::GivePaw, "GivePaw"},
    {NamesDodAnimation::Idle, "Idle"},
    {NamesDodAnimation::Scratch, "Scratch"},
    {NamesDodAnimation::IdleSit, "IdleSit"},
    {NamesDodAnimation::Shake, "Shake"},
    {NamesDodAnimation::Sniff, "Sniff"},
    {NamesDodAnimation::Tilt, "Tilt"},
});

[[nodiscard]] constexpr std::string_view ToString(NamesDodAnimation name) {
    return kNamesDodAnimationNames.NameOr(name, "None");
}

// The dog's animation states: running while it walks, giving its paw at work, one of five idle
// states drawn at random otherwise.
class DogAnimationController final : public engine::Component {
  public:
    // Plays the state of the request on the animator (when there is one).
    void PlayAnimation(TypeDodAnimation type);
    // Move: Run; Action: GivePaw; Idle: Idle, Scratch, IdleSit, Shake or Sniff, evenly at random.
    // Throws std::out_of_range naming "typeDodAnimation" for anything else.
    [[nodiscard]] static NamesDodAnimation SelectAnimation(TypeDodAnimation type);
    // The state last played (None before any).
    [[nodiscard]] NamesDodAnimation Current() const { return current_; }

  private:
    void Awake() override;

    engine::Ref<engine::Animator> _animator;
    NamesDodAnimation current_ = NamesDodAnimation::None;
};

}  // namespace MetaWorld
