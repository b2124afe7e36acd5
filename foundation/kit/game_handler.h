#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "foundation/kit/trigger_countdown.h"

namespace Zeth {

// The scene's readiness gate: raises GameReady once every listed trigger has reported. Entries
// that are no trigger are logged and left out.
class GameHandler final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -1;

    // After the last trigger has reported, or at start when there is none to wait for.
    [[nodiscard]] static engine::EventView<> GameReady() { return gameReady().View(); }

    // Scene data, set before it wakes.
    void SetTriggers(std::vector<engine::Ref<engine::Component>> triggers) {
        triggers_ = std::move(triggers);
    }
    [[nodiscard]] int toLoadCount() const { return countdown_.pending(); }

  private:
    static engine::Event<>& gameReady() {
        static engine::PerWorld<engine::Event<>> event("GameReady");
        return *event;
    }
    void Awake() override;
    void Start() override;
    void OnDestroy() override { countdown_.Stop(); }

    std::vector<engine::Ref<engine::Component>> triggers_;  // scene data
    TriggerCountdown countdown_;
    bool raised_ = false;
};

}  // namespace Zeth
