#pragma once

#include <optional>
#include <string>

#include "engine/backends/sdl/sdl_render_backend.h"

namespace engine {

class InputSystem;
class SdlInputBackend;
class SdlWindow;
class World;

struct SdlSystems {
    InputSystem* input = nullptr;
    SdlInputBackend* events = nullptr;  // its window events are for the app to apply
    SdlRenderBackend* render = nullptr;
};

// Adds the engine systems of a run in the window, in frame order: input polled from SDL's events, the
// interface, then rendering into the window with the running world's sprite catalogue; and sound on the
// system's device (silent, with a warning, without one). A mouse is present on the
// desktop. Empty, with the reason in `error`, when the font cannot be opened; the window must outlive
// the world.
[[nodiscard]] std::optional<SdlSystems> AddSdlSystems(World& world, SdlWindow& window,
                                                      const SdlFontFiles& fonts, std::string* error);

}  // namespace engine
