/*
 * Shows, hides or gradually fades one image, whose own colour carries the state of the fade.
 * HideFade only creates the routine, which works on a reference to the controller because either
 * object may go while it waits.
 */
#include "farm_map/cells/fade_controller.h"

#include "engine/core/game_object.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"

namespace MetaWorld {

void FadeController::ShowFade() {
    if (engine::Image* image = fadeImage.Get()) {
        image->SetColor(fadeColor);
        image->gameObject().SetActive(true);
    }
}

void FadeController::HideFadeFast() {
    if (engine::Image* image = fadeImage.Get()) {
        image->gameObject().SetActive(false);
    }
}

engine::Routine FadeController::HideFade() {
    return Fade(engine::Ref<FadeController>(this));
}

engine::Routine FadeController::Fade(engine::Ref<FadeController> self) {
    if (!self || !self->fadeImage) {
        co_return;
    }
    // Starts from the image's current alpha, so a half-transparent image takes half as long.
    const engine::Color color = self->fadeImage->color();
    float alpha = color.a;
    while (alpha > 0.0f) {
        self->fadeImage->SetColor({color.r, color.g, color.b, alpha});
        co_await engine::WaitFixedStep();
        // Both references must be tested again after every wait, before they are used.
        if (!self || !self->fadeImage) {
            co_return;
        }
        alpha -= engine::Time::deltaTime();
    }
    self->fadeImage->gameObject().SetActive(false);
}

}  // namespace MetaWorld
