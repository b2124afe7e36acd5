/*
 * Ties a button's clicks to the click sound; the subscription lives from OnEnable to OnDisable.
 */
#include "foundation/audio/button_click_sfx.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/sounds_sfx.h"

namespace Audio {

void ButtonClickSfx::PlaySfx() {
    AudioController::PlaySound(SoundsSfx::ButtonClick(), StreamGroup::FX, 0.5f, false, 1.0f);
}

void ButtonClickSfx::Awake() {
    button_ = GetComponent<engine::Button>();
}

void ButtonClickSfx::OnEnable() {
    // Without a button on the object nothing is subscribed, and OnDisable resets an empty
    // subscription.
    if (engine::Button* button = button_.Get()) {
        click_ = button->onClick().Subscribe([] { PlaySfx(); });
    }
}

void ButtonClickSfx::OnDisable() {
    click_.Reset();
}

}  // namespace Audio
