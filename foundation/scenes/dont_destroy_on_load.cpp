/*
 * Marks its object to survive scene loads when it awakes.
 */
#include "foundation/scenes/dont_destroy_on_load.h"

#include "engine/core/game_object.h"

namespace Tovrel {

void DontDestroyOnLoad::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace Tovrel
