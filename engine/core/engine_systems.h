#pragma once

namespace engine {

class World;

namespace detail {
// Adds the engine's systems to a new world, in the order their hooks run within a step.
void AddEngineSystems(World& world);
}  // namespace detail

}  // namespace engine
