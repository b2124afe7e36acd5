#pragma once

namespace scenes {

// Registers every scene builder of the game with the current world, by name.
void RegisterScenes();
// Registers every template (object blueprint) of the game with the current world, by name; the
// catalogue's templates once the farm's data assets are loaded.
void RegisterTemplates();
// Gives the lower layers the services of the higher ones (the tutorial's progress to the farm map).
void InstallServices();
// What the game needs before its first scene loads: the farm's data assets (a missing one throws
// std::runtime_error naming it), the services, the sorting layers, the scenes and the templates.
void RegisterAll();

}  // namespace scenes
