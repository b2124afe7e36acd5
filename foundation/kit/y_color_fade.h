#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine_handle.h"
#include "engine/ui/image.h"

namespace Zeth {

// Fades of a full-screen interface image, and of a sprite's alpha (the map's darkness overlay).
// Both fades step at the fixed physics step, so neither runs while game time stands still.
class YColorFade final : public engine::Component {
  public:
    // Shows the image at once in fadeColor.
    void ShowFade();
    // Hides the image at once.
    void HideFadeFast();
    // Fades the image's alpha out at one unit per second, then hides it.
    void HideFade();

    // Fades the sprite's alpha toward `fadeValue` at `speed` units per second; a sprite already
    // brighter than a fade-in's target keeps its alpha, and a fade-out (to 0 or below) ends with the
    // sprite's object switched off. The fade runs on the sprite's renderer and dies with it; a newer
    // fade of the same sprite stops an older one. Null when the sprite's object could not be
    // switched on (its parent is off).
    static engine::RoutineHandle FadeInOrOut(engine::SpriteRenderer& renderer, float fadeValue = 0.0f,
                                             float speed = 1.0f);

    engine::Color fadeColor = engine::Color::black();        // scene data
    engine::Ref<engine::Image> fadeImage;                    // scene data: the full-screen image
    engine::Ref<engine::SpriteRenderer> fadeSpriteRenderer;  // scene data; no fade uses it

  private:
    void Awake() override;
    engine::Routine HideFadeRoutine();

    engine::RoutineHandle hiding_;
};

}  // namespace Zeth
