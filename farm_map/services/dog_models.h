#pragma once

#include <vector>

#include "engine/core/per_world.h"
#include "engine/render/renderer.h"

namespace MetaWorld::Services {

// The 3D models of the farm's spawned dogs, as the map's view drives their outlines. The farm actors'
// dogs registry implements it; the scene list installs it.
class IDogModels {
  public:
    virtual ~IDogModels() = default;
    // For each spawned 3D dog, its skinned mesh renderers, then its mesh renderers.
    [[nodiscard]] virtual std::vector<engine::Renderer*> OutlinedRenderers() const = 0;
};

class DogModels {
  public:
    // The service stays the caller's; null removes it. A new world starts with none.
    static void Install(IDogModels* service) { *service_ = service; }
    // Empty while nothing is installed.
    [[nodiscard]] static std::vector<engine::Renderer*> OutlinedRenderers() {
        return *service_ != nullptr ? (*service_)->OutlinedRenderers() : std::vector<engine::Renderer*>{};
    }

  private:
    static inline engine::PerWorld<IDogModels*> service_;
};

}  // namespace MetaWorld::Services
