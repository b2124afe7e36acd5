#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "farm_actors/dogs/base_dog.h"

namespace MetaWorld {

// A dog with a model: the renderers whose outline the map camera's zoom drives. The farm draws the
// model as pictures, so its renderers are the pictures under the dog's "Model".
class Dog final : public BaseDog {
  public:
    // Collects the model's renderers when the template left the list empty.
    void Reset();
    [[nodiscard]] std::vector<engine::Renderer*> ModelRenderers() const;

  protected:
    void Awake() override;

  private:
    std::vector<engine::Ref<engine::Renderer>> skinnedMeshRenderers;
    std::vector<engine::Ref<engine::Renderer>> meshMaterials;
};

}  // namespace MetaWorld
