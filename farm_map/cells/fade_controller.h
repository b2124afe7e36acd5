#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"

namespace MetaWorld {

// A full-screen coloured image shown at once and faded out over game time.
class FadeController final : public engine::Component {
  public:
    // The image takes the fade colour and is shown.
    void ShowFade();
    // The image is hidden at once.
    void HideFadeFast();
    // For the caller to start: fades the image's alpha out by the game time of each fixed step (one
    // second from full), then hides it. Stands still while game time does; ends early when this
    // controller or its image goes.
    [[nodiscard]] engine::Routine HideFade();

    // --- Scene data
    engine::Color fadeColor = engine::Color::black();
    engine::Ref<engine::Image> fadeImage;

  private:
    void Awake() override { HideFadeFast(); }
    static engine::Routine Fade(engine::Ref<FadeController> self);
};

}  // namespace MetaWorld
