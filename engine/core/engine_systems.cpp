// The one list of the systems every world runs. Systems run in this order within each hook.

#include "engine/core/engine_systems.h"

#include "engine/animation/animation_system.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::detail {

void AddEngineSystems(World& world) {
    world.AddSystem<TweenSystem>();      // step 8, first
    world.AddSystem<AnimationSystem>();  // step 8, after the tweens
}

}  // namespace engine::detail
