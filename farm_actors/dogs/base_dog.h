#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "farm_map/fwd.h"

namespace MetaWorld {

class BaseTree;
class DogController;
class DogMovementController;
class DogsHouseController;

// A dog's job state: it does countActionsMax jobs (a walk to a trash or a tree, the work there and
// the walk back), then walks to the first dog house and sleeps until the houses let it out.
//
//   free --SetTarget--> busy: walking, working --job counted--> back to its return node (jobs left)
//                                                            or home (none left: sleeping from then)
//   home --Hide--> in the house (scale 0) --OnEndedSleeping--> GoOutDogHouse: walking back --> free
//
// A dog is free when it is neither busy nor sleeping.
class BaseDog : public engine::Component {
  public:
    static constexpr int DefaultCountActionsMax = 2;
    static constexpr float HideSeconds = 0.2f;  // s, game time: the scale tween into and out of a house

    // --- Template settings
    void SetCountActionsMax(int count) { countActionsMax = count; }

    // --- State
    [[nodiscard]] int CountActionsMax() const { return countActionsMax; }
    [[nodiscard]] int CountActionsCurrent() const { return countActionsCurrent; }
    void SetCountActionsCurrent(int count) { countActionsCurrent = count; }
    [[nodiscard]] bool IsBusy() const { return isBusy; }
    // The record's flag: set when the dog sets off home, cleared when it comes out.
    [[nodiscard]] bool IsSleeping() const;
    [[nodiscard]] bool IsFree() const { return !isBusy && !IsSleeping(); }
    // It has entered a house and not come out yet.
    [[nodiscard]] bool IsInHouse() const;

    // --- Jobs
    // Busy, then the walk to the target.
    void SetTarget(BaseTree& tree);
    void SetTarget(Trash& trash);
    // After a job: home when no job is left (the first dog house; without one the dog rests where it
    // is and starts afresh), else back to the return node. The dog is no longer busy.
    void CheckBackMove();
    // At the house: the house takes it in, its shadow goes and it shrinks away.
    void Hide();
    // The houses let the dogs out: a sleeping dog grows back, gets its jobs again and walks to its
    // return node.
    void GoOutDogHouse();
    // Back at the return node after sleeping: free.
    void OutedDogHouse();
    // Sets the flag; false also drops the walker's targets.
    void ChangeBusy(bool busy);
    void ResetBusy() { ChangeBusy(false); }
    void SetBusy(bool busy) { isBusy = busy; }
    // Dogs look for no work of their own: the search cycle dispatches them all.
    void CheckAction(float delay);

    // --- Parts of the dog (null when missing)
    [[nodiscard]] DogController* Controller() const;
    [[nodiscard]] DogMovementController* Movement() const;
    [[nodiscard]] DogsHouseController* House() const;

  protected:
    // The creation hook: finds the dog's parts.
    void Awake() override;

  private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Once the farm has put its items back: a dog restored asleep goes back into the first house
    // (without starting a countdown), or wakes when there is none.
    engine::Routine ReturnToHouse();
    void ShowModel(bool shown);

    int countActionsMax = DefaultCountActionsMax;  // jobs between two sleeps
    int countActionsCurrent = DefaultCountActionsMax;
    bool isBusy = false;

    engine::Ref<DogController> dogController_;
    engine::Ref<DogMovementController> movementController_;
    engine::Ref<DogsHouseController> house_;  // the house it was sent to

    engine::Subscription onEndedSleeping_;
};

}  // namespace MetaWorld
