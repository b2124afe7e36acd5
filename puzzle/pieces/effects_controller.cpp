/*
 * Makes a car's effects from named templates. Smoke is the one effect kept after it is made, so
 * Play and Stop act on it and ignore other values, while a burst is handed to the caller and not
 * remembered.
 */
#include "puzzle/pieces/effects_controller.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"

namespace InGame {

void EffectsController::Awake() {
    (void)Spawn(Effecs::Smoke);
}

const std::string& EffectsController::SelectPrefab(Effecs effect) const {
    switch (effect) {
        case Effecs::Smoke:
            return smoke;
        case Effecs::Action:
            return action;
        // None and Projectile also land here and give the merge burst.
        default:
            return merge;
    }
}

engine::Ref<engine::GameObject> EffectsController::Spawn(Effecs effect) {
    if (effect == Effecs::Smoke) {
        engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(smoke, &gameObject());
        if (object) {
            object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            // Play, Stop and IsSmoking work through this reference. If the template is missing it
            // stays empty, and they then do nothing or report false.
            smokeParticleSystem = object->GetComponent<engine::ParticleSystem>();
        }
        return object;
    }
    // Made without the car as parent, so the burst stays where it began when the car moves on or
    // is destroyed.
    engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(SelectPrefab(effect));
    if (object) {
        object->transform().SetPosition(transform().position());
    }
    return object;
}

void EffectsController::Play(Effecs effect) {
    if (effect != Effecs::Smoke) {
        return;
    }
    if (engine::ParticleSystem* particles = smokeParticleSystem.Get()) {
        particles->Play();
    }
}

void EffectsController::Stop(Effecs effect) {
    if (effect != Effecs::Smoke) {
        return;
    }
    if (engine::ParticleSystem* particles = smokeParticleSystem.Get()) {
        particles->Stop();
    }
}

bool EffectsController::IsSmoking() const {
    const engine::ParticleSystem* particles = smokeParticleSystem.Get();
    return particles != nullptr && particles->isEmitting();
}

}  // namespace InGame
