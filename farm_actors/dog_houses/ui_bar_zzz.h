/*
 * Declares a component that switches one panel object with the sleep countdown; the panel is
 * reached through a Ref that is checked at each use, so without a panel Visible does nothing and
 * IsShown answers false.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"

namespace engine {
class GameObject;
}

namespace Tovrel {

// A dog house's sleep panel: shown while the sleep countdown runs.
class UIBarZzz final : public engine::Component {
  public:
    void SetPanel(engine::GameObject* panelObject);
    void Show() { Visible(true); }
    void Hide() { Visible(false); }
    void Visible(bool visible);
    [[nodiscard]] bool IsShown() const;

  private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine ShowIfPlaying();

    engine::Ref<engine::GameObject> panel;
    engine::Subscription onStarted_;
    engine::Subscription onEnded_;
};

}  // namespace Tovrel
