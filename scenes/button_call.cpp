/*
 * Bind looks the button up once, so add the Button first; without one, the call is dropped.
 */
#include "scenes/button_call.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace scenes {

void ButtonCall::Bind(std::function<void()> call) {
    if (auto* button = GetComponent<engine::Button>()) {
        click_ = button->onClick().Subscribe(std::move(call));
    }
}

}  // namespace scenes
