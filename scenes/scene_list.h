#pragma once

namespace scenes {

// Registers every scene builder of the game with the current world, by name.
void RegisterScenes();
// Registers every template (object blueprint) of the game with the current world, by name.
void RegisterTemplates();
// Both of the above: what the game needs before its first scene loads.
void RegisterAll();

}  // namespace scenes
