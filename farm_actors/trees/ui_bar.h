#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "farm_map/services/work_bar.h"

namespace engine {
class GameObject;
}

namespace MetaWorld {

// The small work bar over a tree or a trash while a dog works it: shown while it runs, its slider
// filling linearly to full. Without a slider the run is timed all the same.
class UIBar final : public Services::IWorkBar {
  public:
    // --- Template data
    void SetParts(engine::GameObject* panel, engine::Image* filler, engine::Slider* slider);

    // Sets the slider to startValue and runs it to 1 over `time` seconds (game time); when the run
    // starts the filler turns white and the panel shows, when it ends the panel hides and `callback`
    // runs. The colour is not used. A new run replaces a running one, whose callback is dropped.
    void StartCooldawn(engine::Color color, float startValue, float time,
                       std::function<void()> callback) override;
    // Kills the run, runs the callback, hides the panel.
    void EndedCooldawn(const std::function<void()>& callback);
    [[nodiscard]] bool IsRunning() const { return twn.IsActive(); }

  private:
    void OnDisable() override;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Slider> slider;
    engine::Tweener twn;
};

}  // namespace MetaWorld
