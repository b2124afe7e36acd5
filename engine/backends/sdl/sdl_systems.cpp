#include "engine/backends/sdl/sdl_systems.h"

#include <SDL.h>

#include <memory>
#include <string_view>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/backends/presentation_systems.h"
#include "engine/backends/sdl/sdl_audio_backend.h"
#include "engine/backends/sdl/sdl_input_backend.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace engine {

std::optional<SdlSystems> AddSdlSystems(World& world, SdlWindow& window, const SdlFontFiles& fonts,
                                        std::string* error) {
    auto render = SdlRenderBackend::Create(
        window.renderer(), std::make_shared<SpriteCatalogue>(SpriteCatalogue::Load()), fonts, error);
    if (!render) {
        return std::nullopt;
    }
    // The software fallback writes the shapes straight into the window's surface, as the screenshots do.
    render->DrawShapesIntoWindow(window.window());
    if (const std::string missing = render->picturesMissing(); !missing.empty()) {
        Log::Warning("sprites are drawn without their pictures: " + missing);
    }
    auto events = std::make_unique<SdlInputBackend>(window.window());
    SdlSystems systems;
    systems.render = render.get();
    systems.events = events.get();
    systems.input = AddPresentationSystems(world, std::move(render), std::move(events)).input;
    // Sound on the device where there is one; without, the game plays on silently.
    std::string noSound;
    if (auto audio = SdlAudioBackend::Create(&noSound)) {
        AudioSystem::Current().SetBackend(std::move(audio));
    } else {
        Log::Warning("no sound (" + noSound + "); the game plays silently");
    }
    // Phones have none; set before anything starts, as the game decides at its start how to read input.
    const std::string_view platform = SDL_GetPlatform();
    systems.input->SetMousePresent(platform != "Android" && platform != "iOS");
    return systems;
}

}  // namespace engine
