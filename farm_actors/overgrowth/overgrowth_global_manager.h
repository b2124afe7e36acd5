#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// Weeds for the time away: at a farm start after the tutorial, one weed per whole hour since the app
// last lost the focus, plus two, up to maxSpawnWeeds. The stamp is then moved to now, so that a return
// from a puzzle level does not grow the same weeds again.
class OvergrowthGlobalManager final : public engine::Component {
  public:
    static constexpr const char* _overgrowthKey = "TimeStartGlobalOvergrowth";

    // Scene data.
    int maxSpawnWeeds = 4;
    SaveSystem::ObjectData weed;

    // The number of weeds the last check placed.
    [[nodiscard]] int countWeedsSpawn() const { return countWeedsSpawn_; }

  private:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    engine::Routine CheckAtEndOfFrame();
    void Check();

    int countWeedsSpawn_ = 0;
};

}  // namespace MetaWorld
