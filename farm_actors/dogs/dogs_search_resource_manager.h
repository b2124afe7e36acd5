#pragma once

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "farm_actors/dogs/search_type.h"

namespace MetaWorld {

class BaseDog;
class BaseTree;

// The dogs' one search cycle, one per farm scene: after a countdown it takes the first free dog and
// sends it to a trash of level 2 or more, else to a tree that gives something.
//
//   delay after an automatic dispatch: 25 + 2r s; after a command, a wake-up or the scene's start:
//   30 + 3r s (r a whole number 0 to 4, game time). All dogs in houses (or no dog): again in 5 s.
//   No free dog: the next delay at once. No target: again in NoTargetRepeatSeconds.
//
// One countdown runs at a time: starting or stopping the cycle ends whichever runs. During the
// scripted tutorial the last completed step gates it: up to step 13 nothing is dispatched, from 14
// targets are looked for, from 17 the picked dog is sent to sleep, and from 17 to 19 each frame of a
// countdown stops the cycle and sends the first free dog to sleep.
class DogsSearchResourceManager final : public engine::Component {
  public:
    static constexpr float AllAsleepRepeatSeconds = 5.0f;  // s, game time
    static constexpr float NoTargetRepeatSeconds = 5.0f;   // s, game time

    // The newest one; null without a farm.
    [[nodiscard]] static DogsSearchResourceManager* Instance() { return instance_->Get(); }

    // --- The cycle
    void StartSearching();
    void StopSearching();
    void ReStartSearching();
    // The houses let the dogs out: the next delay is the longer one.
    void WakeUpAnimals() { lastSearchType = SearchType::WakeUp; }
    // Sets the kind of the last dispatch; a command restarts the cycle.
    void SetLastSearchType(SearchType type);
    void SetLastSearchTypeOnly(SearchType type) { lastSearchType = type; }

    // --- Steps (the countdown ends in Searched)
    void Searched();
    void FindingTarget();
    void FindedTarget(BaseTree& tree);
    // The tutorial gate of each countdown frame; true when it stopped the cycle.
    bool CheckTutorial();

    // --- State
    [[nodiscard]] SearchType LastSearchType() const { return lastSearchType; }
    [[nodiscard]] bool IsSearching() const { return IsRoutineRunning(cycle_); }
    // s left of the running countdown (0 when none runs).
    [[nodiscard]] float SecondsLeft() const { return IsSearching() ? secondsLeft_ : 0.0f; }
    [[nodiscard]] BaseDog* Animal() const;

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine BeginAfterFixedStep();
    engine::Routine Searching(float delay);
    engine::Routine RepeatStartSearching(float delay);
    void Repeat(float delay);

    SearchType lastSearchType = SearchType::WakeUp;
    engine::Ref<BaseDog> animal;  // the dog picked last
    engine::RoutineHandle cycle_;
    float secondsLeft_ = 0.0f;

    engine::Subscription onAnimalsSleeping_;
    engine::Subscription onWakeUp_;

    static inline engine::PerWorld<engine::Ref<DogsSearchResourceManager>> instance_;
};

}  // namespace MetaWorld
