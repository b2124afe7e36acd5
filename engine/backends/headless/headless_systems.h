#pragma once

namespace engine {

class HeadlessRenderBackend;
class InputSystem;
class World;

struct HeadlessSystems {
    InputSystem* input = nullptr;
    HeadlessRenderBackend* render = nullptr;
};

// Adds the engine systems of a run without a window, in frame order: input (fed by hand or by a
// script), the interface, then rendering into the draw-list recorder.
HeadlessSystems AddHeadlessSystems(World& world);

}  // namespace engine
