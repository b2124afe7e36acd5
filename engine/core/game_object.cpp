/*
 * Forwards creation, activation, attachment and destruction to the current world, so the object
 * itself carries out none of them. Changing the layer and testing for destruction are worked out
 * here and, unlike the other methods, tolerate having no current world. The free functions drop a
 * null pointer before they ask for a world.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"
#include "engine/scenes/scene_manager.h"

namespace engine {

GameObject* GameObject::Create(std::string_view name, GameObject* parent) {
    return World::Current().CreateGameObject(name, parent);
}

const std::string& GameObject::sceneName() const {
    return World::Current().scenes().NameOf(scene_);
}

void GameObject::SetActive(bool value) {
    World::Current().SetActive(*this, value);
}

void GameObject::SetLayer(int layer) {
    if (layer_ != layer) {
        layer_ = layer;
        if (World* world = World::CurrentOrNull()) {
            world->NoteActivation();  // cameras draw by layer
        }
    }
}

bool GameObject::IsDestroying() const {
    if (const World* world = World::CurrentOrNull(); world != nullptr && !world->anyObjectDestroying()) {
        return false;
    }
    // A child can be going with an ancestor while its own flag is unset, so the walk climbs to the
    // root.
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (t->gameObject().destroying_) {
            return true;
        }
    }
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    World::Current().Attach(*this, std::move(component), executionOrder);
}

void Destroy(GameObject* object) {
    if (object != nullptr) {
        World::Current().Destroy(*object);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        World::Current().Destroy(*component);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        World::Current().DontDestroyOnLoad(*object);
    }
}

}  // namespace engine
