/*
 * Runs the timed cycle that gives free dogs work. StartSearching picks a wait, Searching counts it
 * down, and Searched takes a free dog and lets FindingTarget look for trash first and then for a
 * tree. Most outcomes lead through Repeat into the next round; certain tutorial steps send the dog
 * back and leave the cycle stopped until something starts it again. A single routine handle,
 * cycle_, and one countdown serve both the search wait and the repeat wait, so a new wait stops
 * the old one first.
 */
#include "farm_actors/dogs/dogs_search_resource_manager.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/routines/awaits.h"
#include "engine/time/time.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_actors/trees/base_tree.h"
#include "farm_actors/trees/items_manager.h"
#include "farm_map/items/trash.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {
namespace {

constexpr int kTDoubleTapHarvest = 14;
constexpr int kTRestoreDogHouse = 17;
constexpr int kTPlayIngame = 19;

}  // namespace

BaseDog* DogsSearchResourceManager::Animal() const {
    return animal.Get();
}

void DogsSearchResourceManager::Awake() {
    *instance_ = this;
}

void DogsSearchResourceManager::OnDestroy() {
    if (instance_->Get() == this) {
        *instance_ = nullptr;
    }
}

void DogsSearchResourceManager::OnEnable() {
    // Once every dog is in a house, the restart drops the running search wait and StartSearching
    // changes over to the asleep check.
    onAnimalsSleeping_ = DogsManager::OnAnimalsSleeping().Subscribe([this] { ReStartSearching(); });
    onWakeUp_ = DogsHouseController::OnWakeUp().Subscribe([this] { WakeUpAnimals(); });
}

void DogsSearchResourceManager::OnDisable() {
    onAnimalsSleeping_.Reset();
    onWakeUp_.Reset();
}

void DogsSearchResourceManager::Start() {
    (void)StartRoutine(BeginAfterFixedStep());
}

engine::Routine DogsSearchResourceManager::BeginAfterFixedStep() {
    // Before a dog has started, IsAllAnimalsSleeping is true with 0 equal to 0, and a search begun
    // then would fall into the asleep wait.
    co_await engine::WaitFixedStep();
    lastSearchType = SearchType::WakeUp;
    StartSearching();
}

void DogsSearchResourceManager::StartSearching() {
    StopRoutine(cycle_);
    const DogsManager* dogs = DogsManager::Instance();
    if (dogs == nullptr || dogs->IsAllAnimalsSleeping()) {
        // lastSearchType is left as it is, so the first real search after the dogs wake still uses
        // the wait of its type. AllAsleepRepeatSeconds must be above zero: Repeat would otherwise
        // call straight back into this method without end.
        Repeat(AllAsleepRepeatSeconds);
        return;
    }
    const int r = engine::Random::Range(0, 5);
    // With r = 2 an automatic round waits 29 seconds, and one after a command or a wake-up waits
    // 36.
    const float delay = lastSearchType == SearchType::Auto ? 25.0f + 2.0f * static_cast<float>(r)
                                                           : 30.0f + 3.0f * static_cast<float>(r);
    lastSearchType = SearchType::Auto;
    cycle_ = StartRoutine(Searching(delay));
}

void DogsSearchResourceManager::StopSearching() {
    StopRoutine(cycle_);
    cycle_ = {};
}

void DogsSearchResourceManager::ReStartSearching() {
    StopSearching();
    StartSearching();
}

void DogsSearchResourceManager::SetLastSearchType(SearchType type) {
    lastSearchType = type;
    // Only a command restarts the wait at once; another type takes effect when StartSearching next
    // runs.
    if (type == SearchType::Command) {
        ReStartSearching();
    }
}

void DogsSearchResourceManager::Repeat(float delay) {
    StopRoutine(cycle_);
    // No delay means that a new round begins now, not that a dog is sent now: StartSearching still
    // sets its full wait.
    if (delay <= 0.0f) {
        cycle_ = {};
        StartSearching();
        return;
    }
    cycle_ = StartRoutine(RepeatStartSearching(delay));
}

engine::Routine DogsSearchResourceManager::Searching(float delay) {
    secondsLeft_ = delay;
    while (true) {
        co_await engine::NextFrame();
        secondsLeft_ -= engine::Time::deltaTime();
        if (CheckTutorial()) {
            co_return;
        }
        if (secondsLeft_ <= 0.0f) {
            break;
        }
    }
    // The handle is cleared first, because Searched can start the next round, and that begins by
    // stopping whatever cycle_ holds.
    cycle_ = {};
    Searched();
}

engine::Routine DogsSearchResourceManager::RepeatStartSearching(float delay) {
    secondsLeft_ = delay;
    while (secondsLeft_ > 0.0f) {
        co_await engine::NextFrame();
        secondsLeft_ -= engine::Time::deltaTime();
        if (CheckTutorial()) {
            co_return;
        }
    }
    cycle_ = {};
    StartSearching();
}

bool DogsSearchResourceManager::CheckTutorial() {
    if (Services::TutorialProgress::IsTutorialComplete()) {
        return false;
    }
    const int last = Services::TutorialProgress::LastCompletedStep();
    // Only an unfinished tutorial with its last completed step from 17 to 19 stops the search. The
    // result is true even when no dog is free to be sent back.
    if (last < kTRestoreDogHouse || last > kTPlayIngame) {
        return false;
    }
    StopSearching();
    if (DogsManager* dogs = DogsManager::Instance()) {
        if (BaseDog* dog = dogs->SearchDog()) {
            dog->SetCountActionsCurrent(0);
            dog->CheckBackMove();
        }
    }
    return true;
}

void DogsSearchResourceManager::Searched() {
    DogsManager* dogs = DogsManager::Instance();
    BaseDog* dog = dogs != nullptr ? dogs->SearchDog() : nullptr;
    animal = dog;
    if (dog != nullptr && ItemsManager::Instance() != nullptr) {
        if (Services::TutorialProgress::IsTutorialComplete()) {
            FindingTarget();
            return;
        }
        const int last = Services::TutorialProgress::LastCompletedStep();
        // CheckTutorial catches steps 17 to 19 during the wait, so this mainly meets later steps
        // of an unfinished tutorial. It returns without Repeat, so the cycle rests.
        if (last >= kTRestoreDogHouse) {
            dog->SetCountActionsCurrent(0);
            dog->CheckBackMove();
            return;
        }
        // Steps 14 to 16 search as usual; below 14 the code falls through to a new wait.
        if (last >= kTDoubleTapHarvest) {
            FindingTarget();
            return;
        }
    }
    Repeat(0.0f);
}

void DogsSearchResourceManager::FindingTarget() {
    const ItemsManager* registry = ItemsManager::Instance();
    BaseDog* dog = animal.Get();
    if (registry == nullptr || dog == nullptr) {
        Repeat(0.0f);
        return;
    }
    engine::Log::Info("(FindTarget");
    if (Trash* trash = registry->FindTargetTrash()) {
        // The dog is sent as a double tap on the trash would send it, without counting as one.
        trash->SearchDog();
        // No Repeat follows when the trash was taken, since DogsManager restarts the cycle itself
        // when it gives a trash to a dog.
        if (!trash->IsBusy()) {
            Repeat(NoTargetRepeatSeconds);  // nobody took it: look again a little later
        }
        return;
    }
    engine::Log::Info("(trash == null");
    if (BaseTree* tree = registry->FindTarget()) {
        FindedTarget(*tree);
        // FindedTarget does not restart the cycle, so the next round is started here, with the
        // automatic wait.
        Repeat(0.0f);
        return;
    }
    // Nothing to do now; trash or trees may come, so the cycle keeps looking.
    Repeat(NoTargetRepeatSeconds);
}

void DogsSearchResourceManager::FindedTarget(BaseTree& tree) {
    BaseDog* dog = animal.Get();
    if (dog == nullptr) {
        return;
    }
    engine::Log::Info("FindedTarget: " + dog->gameObject().name() + " ");
    // Marked before the dog sets off, as in DogsManager, so that a walk that cannot be made frees
    // the tree again.
    tree.SetBusy(true);
    dog->SetTarget(tree);
}

}  // namespace MetaWorld
