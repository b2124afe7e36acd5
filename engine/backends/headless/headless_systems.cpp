/*
 * Builds the recording renderer and hands it to the shared presentation setup.
 */
#include "engine/backends/headless/headless_systems.h"

#include <memory>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/backends/presentation_systems.h"

namespace engine {

HeadlessSystems AddHeadlessSystems(World& world) {
    auto backend = std::make_unique<HeadlessRenderBackend>();
    HeadlessSystems systems;
    // Taken before the move empties backend; the pointer returned does not own it.
    systems.render = backend.get();
    systems.input = AddPresentationSystems(world, std::move(backend)).input;
    return systems;
}

}  // namespace engine
