#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"

namespace MetaWorld::Services {

// The tutorial's progress, as the farm map reads it. The guidance implements it and the scene list
// installs it; without one the map answers "not complete".
class ITutorialProgress {
  public:
    virtual ~ITutorialProgress() = default;
    [[nodiscard]] virtual bool IsTutorialComplete() const = 0;
    // The number of the last completed tutorial step (the game-state machine's numbering).
    [[nodiscard]] virtual int LastCompletedStep() const = 0;
};

class TutorialProgress {
  public:
    // The service stays the caller's; null removes it. A new world starts with none.
    static void Install(const ITutorialProgress* service) { *service_ = service; }
    // False, logged once, while nothing is installed.
    [[nodiscard]] static bool IsTutorialComplete();
    // NoStep while nothing is installed.
    [[nodiscard]] static int LastCompletedStep();

    static constexpr int NoStep = -1;

    // Raised by the guidance when the player completes the tutorial (the task slots start on it).
    [[nodiscard]] static engine::EventView<> TutorialComplete() { return tutorialComplete().View(); }
    static void RaiseTutorialComplete() { tutorialComplete().Raise(); }

  private:
    static engine::Event<>& tutorialComplete() {
        static engine::PerWorld<engine::Event<>> event("TutorialComplete");
        return *event;
    }
    static inline engine::PerWorld<const ITutorialProgress*> service_;
};

}  // namespace MetaWorld::Services
