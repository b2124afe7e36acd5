/*
 * Registers the input, interface and rendering systems with the world in that order, and returns
 * plain pointers to the input and rendering ones; the interface system is added but not handed
 * back.
 */
#include "engine/backends/presentation_systems.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

PresentationSystems AddPresentationSystems(World& world, std::unique_ptr<RenderBackend> render,
                                           std::unique_ptr<InputBackend> input) {
    PresentationSystems systems;
    systems.input = &world.AddSystem<InputSystem>();
    systems.input->SetBackend(std::move(input));
    world.AddSystem<UiSystem>();
    systems.render = &world.AddSystem<RenderSystem>(std::move(render));
    return systems;
}

}  // namespace engine
