#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "foundation/kit/trigger_countdown.h"

namespace Zeth {

// A group of scene objects; with `checkLoading` it raises PrefabsLoaded once the first trigger found
// on each of them (or their descendants) has reported.
// To use this option you must inherit the ITrigger for each item.
class PrefabsGroup final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -1;

    // After the last trigger of the group has reported, or at start when none was found.
    [[nodiscard]] engine::EventView<> PrefabsLoaded() { return prefabsLoaded_.View(); }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Prefabs() const { return prefabs_; }

    // Scene data, set before it wakes.
    void SetPrefabs(std::vector<engine::Ref<engine::GameObject>> prefabs) { prefabs_ = std::move(prefabs); }
    void SetCheckLoading(bool value) { checkLoading_ = value; }
    [[nodiscard]] int itemsToLoad() const { return countdown_.pending(); }

  private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { countdown_.Stop(); }

    bool checkLoading_ = false;                             // wait for the items' triggers
    std::vector<engine::Ref<engine::GameObject>> prefabs_;  // scene data
    TriggerCountdown countdown_;
    bool raised_ = false;
    engine::Event<> prefabsLoaded_{"PrefabsLoaded"};
};

}  // namespace Zeth
