/*
 * Gathers the sprite renderers under the dog's model on waking, unless the template filled either
 * list, and hands out those that still exist.
 */
#include "farm_actors/dogs/dog.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace MetaWorld {

void Dog::Awake() {
    BaseDog::Awake();
    if (skinnedMeshRenderers.empty() && meshMaterials.empty()) {
        Reset();
    }
}

// Both lists are dropped, but only the first is refilled. Without a "Model" child the search
// starts at the dog's own object, so a flat template still yields its pictures.
void Dog::Reset() {
    skinnedMeshRenderers.clear();
    meshMaterials.clear();
    const engine::Transform* model = transform().Find("Model");
    const engine::GameObject& from = model != nullptr ? model->gameObject() : gameObject();
    for (engine::SpriteRenderer* renderer : from.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        skinnedMeshRenderers.emplace_back(renderer);
    }
}

std::vector<engine::Renderer*> Dog::ModelRenderers() const {
    std::vector<engine::Renderer*> renderers;
    for (const auto* list : {&skinnedMeshRenderers, &meshMaterials}) {
        // A renderer destroyed since collection gives null here and is left out, so callers get no
        // null pointers.
        for (const engine::Ref<engine::Renderer>& ref : *list) {
            if (engine::Renderer* renderer = ref.Get()) {
                renderers.push_back(renderer);
            }
        }
    }
    return renderers;
}

}  // namespace MetaWorld
