#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "farm_map/regions/world_areas.h"

namespace MetaWorld {

// The testers' actions on the farm, bound to the buttons of the debug panel (DebugMenu). Nothing else
// in the game calls them. Each does nothing, logged, when what it works on is not in the scene.
class DebugAPI final : public engine::Component {
  public:
    // --- Regions and locks (through the region registry)
    // The next clouded region revealed, the Tracks first raised to its price when below it.
    void OpenNextRegionInClouds();
    // The same for every clouded region, cheapest first.
    void OpenAllRegionsInClouds();
    // The cheapest unpaid lock of the region being paid, paid in full.
    void OpenNextLockedArea();
    // Every lock of every revealed region paid in full.
    void UnlockAllAreaLocks();

    // --- Currencies: capped earnings, the excess to the residue handling
    void Add5Coins();
    void Add5Woods();
    void Add5Crystals();

    // --- Dogs
    // Wakes the first dog house, when there is one.
    void WakeUpDogs();
    // Every dog removed, then WakeUpDogs.
    void DeleteAllPets();

    // --- Progress
    // DeleteAllPets, then the whole progress reset and a new start of the farm.
    void DiscardGameProgress();
    // Every map item destroyed; other draggables stay.
    void RemoveAllGridItems();
    // The tutorial marked complete, then RestartScene.
    void SkipTutorial();
    // "intro_3d" set to 1, then RestartScene.
    void SkipIntro();
    // The game saved, then the farm scene loaded again, through the scene loader when there is one.
    void RestartScene();
    // The saved task list emptied in memory; it reaches the file at the next save.
    void ResetTasks();

  private:
    void Start() override;

    engine::Ref<WorldAreas> _worldAreas;  // looked up in the scene at start
};

}  // namespace MetaWorld
