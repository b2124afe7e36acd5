#pragma once

#include <memory>

#include "engine/input/input_backend.h"
#include "engine/render/render_backend.h"

namespace engine {

class InputSystem;
class RenderSystem;
class World;

struct PresentationSystems {
    InputSystem* input = nullptr;
    RenderSystem* render = nullptr;
};

// Adds the systems that meet the player, in frame order, whatever draws and feeds them: input first
// (polling `input`, or fed by hand when null), so that everything after it reads the frame's snapshot;
// the interface right after it, so that touches reach it before any Update asks whether they are over
// it; then rendering into `render`. The headless and the desktop set-ups both go through here.
PresentationSystems AddPresentationSystems(World& world, std::unique_ptr<RenderBackend> render,
                                           std::unique_ptr<InputBackend> input = nullptr);

}  // namespace engine
