#include "engine/backends/headless/headless_systems.h"

#include <memory>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

HeadlessSystems AddHeadlessSystems(World& world) {
    HeadlessSystems systems;
    systems.input = &world.AddSystem<InputSystem>();
    // The interface right after input: touches reach it before any Update asks whether they are
    // over it.
    world.AddSystem<UiSystem>();
    auto backend = std::make_unique<HeadlessRenderBackend>();
    systems.render = backend.get();
    world.AddSystem<RenderSystem>(std::move(backend));
    return systems;
}

}  // namespace engine
