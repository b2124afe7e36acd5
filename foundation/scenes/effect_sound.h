#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Prototype::SceneLoaderCore::Helpers {

// Plays the effect clip of that name once, at volume 1 and pitch 1, on a free audio source of
// `carrier` (one is added when all are busy); the clip is "Sounds/NonLanguage/" and the name in
// lower case. Stands in for the game's sound interface, which will play it in the effects group.
// The clip's length in s; 0 when there is no such clip (the engine logs a warning).
float PlayEffectSound(engine::GameObject& carrier, std::string_view name);

}  // namespace Prototype::SceneLoaderCore::Helpers
