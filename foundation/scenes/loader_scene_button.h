#pragma once

#include "engine/core/component.h"

// Button targets of the loader's menu in scene data.
class LoaderSceneButton final : public engine::Component {
  public:
    static constexpr const char* kIntroKey = "intro_3d";

    // To the farm.
    void PlayGame();
    // To the puzzle levels.
    void PlayInGame();
    // The farm's intro counts as seen.
    void OffIntro();
    // The farm's intro plays again at its next start.
    void OnIntro();
};
