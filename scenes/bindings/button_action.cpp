/*
 * Looks up the button at enabling and calls whatever action is set at click time.
 */
#include "scenes/bindings/button_action.h"

#include "engine/core/game_object.h"

namespace scenes {

void ButtonAction::OnEnable() {
    if (auto* button = GetComponent<engine::Button>()) {
        click_ = button->onClick().Subscribe([this] {
            if (action_) {
                action_();
            }
        });
    }
}

}  // namespace scenes
