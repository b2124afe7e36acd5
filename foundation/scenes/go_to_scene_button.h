#pragma once

#include <string>

#include "foundation/kit/button_click_handler.h"

// A button that switches to its scene when clicked.
class GoToSceneButton final : public Prototype::ButtonClickHandler {
  public:
    void OnButtonClick() override;
    // The same, for other bindings; false, with an error logged, when there is no loader or no such
    // scene.
    bool Click();

    std::string target;  // scene data: the scene to switch to
};
