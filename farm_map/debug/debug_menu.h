#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/button.h"
#include "farm_map/debug/debug_api.h"

namespace MetaWorld {

// The debug panel's fifteen buttons, each bound to one DebugAPI action while the menu is enabled. At
// start the skip buttons show what is left to skip: the intro first, then the tutorial.
class DebugMenu final : public engine::Component {
  public:
    // --- Scene data: the buttons (any may be missing)
    engine::Ref<engine::Button> restartScene;
    engine::Ref<engine::Button> addCoins;
    engine::Ref<engine::Button> addWoods;
    engine::Ref<engine::Button> addCrystals;
    engine::Ref<engine::Button> skipTutorial;
    engine::Ref<engine::Button> skipIntro;
    engine::Ref<engine::Button> unlockNextArea;
    engine::Ref<engine::Button> unlockAllAreas;
    engine::Ref<engine::Button> unlockNextRegion;
    engine::Ref<engine::Button> unlockAllRegions;
    engine::Ref<engine::Button> wakeupDogs;
    engine::Ref<engine::Button> deletePets;
    engine::Ref<engine::Button> destroyItems;
    engine::Ref<engine::Button> discardProgress;
    engine::Ref<engine::Button> resetTasks;

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<DebugAPI> _debugAPI;  // on the same object
    std::vector<engine::Subscription> clicks_;
};

}  // namespace MetaWorld
