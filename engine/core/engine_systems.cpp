// The one list of the systems every world runs. Systems run in this order within each hook.

#include "engine/core/engine_systems.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::detail {

void AddEngineSystems(World& world) {
    world.AddSystem<TweenSystem>();      // step 8, first
    world.AddSystem<AnimationSystem>();  // step 8, after the tweens
    world.AddSystem<AudioSystem>();      // step 5, in any order: sound time; silent until a device backend
    // The interface must follow the input system, which the backends add with it: see AddPresentationSystems.
}

}  // namespace engine::detail
