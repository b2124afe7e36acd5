/*
 * Names the child's sprite after type and direction, then calls Init itself, because this Start
 * replaces the base's.
 */
#include "puzzle/pieces/arrow_switch_direction_controller.h"

#include "engine/render/sprite_renderer.h"

namespace InGame {

void ArrowSwitchDirectionController::Start() {
    if (auto* picture = GetComponentInChildren<engine::SpriteRenderer>()) {
        engine::Sprite sprite = picture->sprite();
        sprite.name = ToString(type) + ToString(direction);
        picture->SetSprite(std::move(sprite));
    }
    Init();
}

}  // namespace InGame
