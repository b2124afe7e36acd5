#pragma once

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// Weeds after puzzle play: back on the farm from a puzzle level at least `timer` minutes after the last
// local growth, maxSpawnWeeds weeds grow and the timer starts again. The puzzle's start raises the flag.
class OvergrowthLocalManager final : public engine::Component {
  public:
    static constexpr const char* _overgrowthKey = "TimeStartLocalOvergrowth";
    static constexpr const char* _overgrowthCanSpawn = "CanSpawnLocalOvergrowth";

    // Scene data.
    float timer = 20.0f;  // minutes between two local growths
    int maxSpawnWeeds = 3;
    SaveSystem::ObjectData weed;

    // Whether the last check found the flag raised.
    [[nodiscard]] bool canSpawn() const { return canSpawn_; }

  private:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    engine::Routine CheckAtEndOfFrame();
    void Check();
    void StartTimer();

    bool canSpawn_ = false;
};

}  // namespace MetaWorld
