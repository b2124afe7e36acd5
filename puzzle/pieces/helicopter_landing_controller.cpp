/*
 * Waters one landing cell: the flag is set at once, and the splash starts together with the colour
 * tween, so a cell without a picture shows neither.
 */
#include "puzzle/pieces/helicopter_landing_controller.h"

#include "engine/tween/tweens.h"

namespace InGame {

void HelicopterLandingController::Show() {
    watered_ = true;
    if (engine::SpriteRenderer* picture = field.Get()) {
        engine::Tweens::Color(*picture, clr, 1.0f).SetLink(this).OnStart([this] {
            if (engine::ParticleSystem* splash = particles.Get()) {
                splash->Play();
            }
        });
    }
}

void HelicopterLandingController::ShowAfter(float seconds) {
    Invoke([this] { Show(); }, seconds, engine::TimeMode::Real);
}

}  // namespace InGame
