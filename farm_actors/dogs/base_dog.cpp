/*
 * Runs a farm dog's cycle of work, sleep and return. SetTarget marks the dog busy and sends it to
 * a tree or trash; CheckBackMove sends it back to its last node or, once its actions are used up,
 * to the first dog house, where Hide takes it in. The houses' ended-sleeping event brings it out
 * through GoOutDogHouse with its actions refilled. The isSleeping flag in the controller's data
 * ties these steps together, and Start reads it to put a sleeper back into a house.
 */
#include "farm_actors/dogs/base_dog.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/awaits.h"
#include "engine/tween/tweens.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/dogs_house_manager.h"
#include "farm_actors/dogs/dog_controller.h"
#include "farm_actors/dogs/dog_movement_controller.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_actors/trees/base_tree.h"
#include "farm_map/items/trash.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

void BaseDog::Awake() {
    dogController_ = GetComponent<DogController>();
    movementController_ = GetComponent<DogMovementController>();
}

DogController* BaseDog::Controller() const {
    return dogController_.Get();
}

DogMovementController* BaseDog::Movement() const {
    return movementController_.Get();
}

DogsHouseController* BaseDog::House() const {
    return house_.Get();
}

void BaseDog::OnEnable() {
    onEndedSleeping_ = DogsHouseController::OnEndedSleeping().Subscribe([this] { GoOutDogHouse(); });
}

void BaseDog::OnDisable() {
    onEndedSleeping_.Reset();
}

void BaseDog::Start() {
    countActionsCurrent = countActionsMax;
    if (DogsManager* dogs = DogsManager::Instance()) {
        dogs->Add(*this);
    }
    // A sleeper is shrunk to nothing at once, so it isn't seen standing on the map while
    // ReturnToHouse waits for the houses.
    if (IsSleeping()) {
        transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        (void)StartRoutine(ReturnToHouse());
    }
}

engine::Routine BaseDog::ReturnToHouse() {
    // The houses come back with the map's items.
    co_await engine::WaitUntil([] {
        const Services::IMapFacade* map = Services::MapFacade::Installed();
        return map == nullptr || map->IsRestored();
    });
    co_await engine::WaitEndOfFrame();
    if (!IsSleeping() || IsInHouse()) {
        co_return;  // let out meanwhile, or already in
    }
    DogsHouseManager* houses = DogsHouseManager::Instance();
    DogsHouseController* house = houses != nullptr ? houses->SearcDogsHouse() : nullptr;
    if (house == nullptr) {
        // No house to sleep in: it wakes where it is rather than sleep for ever.
        if (DogController* controller = Controller();
            controller != nullptr && controller->Data() != nullptr) {
            controller->Data()->isSleeping = false;
        }
        transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        ShowModel(true);
        countActionsCurrent = countActionsMax;
        co_return;
    }
    house_ = house;
    // The dog goes in before the countdown is told of it: UIBarCooldown::Show does nothing while
    // the houses are empty, so a countdown started first could leave the bar hidden.
    house->AddDog(*this, false);
    ShowModel(false);
    // A sleeper needs a countdown to wake it: resumed from the stored start, or a new one.
    if (CooldownManager* cooldown = CooldownManager::Instance()) {
        cooldown->OnSleeperRestored();
    }
}

// A dog without a controller or data counts as awake, so Start doesn't send it to a house and
// GoOutDogHouse ignores it.
bool BaseDog::IsSleeping() const {
    const DogController* controller = Controller();
    return controller != nullptr && controller->Data() != nullptr && controller->Data()->isSleeping;
}

bool BaseDog::IsInHouse() const {
    const DogsManager* dogs = DogsManager::Instance();
    return dogs != nullptr && dogs->IsInHouse(*this);
}

// Trees and trash are handled alike: busy first, then the walk. No arrival callback is passed,
// unlike the walks to and from the house.
void BaseDog::SetTarget(BaseTree& tree) {
    isBusy = true;
    if (DogMovementController* walker = Movement()) {
        walker->StartMove(*this, tree, tree.transform().position(), nullptr);
    }
}

void BaseDog::SetTarget(Trash& trash) {
    isBusy = true;
    if (DogMovementController* walker = Movement()) {
        walker->StartMove(*this, trash, trash.transform().position(), nullptr);
    }
}

void BaseDog::CheckBackMove() {
    DogMovementController* walker = Movement();
    if (walker == nullptr) {
        ChangeBusy(false);
        return;
    }
    // The house is chosen only at 0 actions or fewer; with even one left the dog goes back to its
    // last node.
    if (countActionsCurrent <= 0) {
        DogsHouseManager* houses = DogsHouseManager::Instance();
        DogsHouseController* house = houses != nullptr ? houses->SearcDogsHouse() : nullptr;
        if (house != nullptr) {
            // Stored before the walk because Hide reads it through House() on arrival.
            house_ = house;
            if (DogController* controller = Controller();
                controller != nullptr && controller->Data() != nullptr) {
                // Set as the walk begins, not on arrival, so a wake-up that comes on the way still
                // passes GoOutDogHouse's check, and a dog restored with this flag is put into the
                // house by Start.
                controller->Data()->isSleeping = true;
            }
            walker->StartMove(*this, house->GetPosition(), [this] { Hide(); });
            ChangeBusy(false);
            return;
        }
        // Nowhere to sleep: it rests where it works and starts afresh.
        countActionsCurrent = countActionsMax;
    }
    // The dog counts as free during the walk back: ChangeBusy follows StartMove at once and clears
    // the walker's targets.
    walker->StartMove(*this, walker->LastNodeBase(), nullptr);
    ChangeBusy(false);
}

// Runs when the walk to the house ends. ShowModel switches off just the shadow and the touches; it
// is the scale shrinking to 0 that makes the dog itself vanish.
void BaseDog::Hide() {
    if (DogsHouseController* house = House()) {
        house->AddDog(*this, true);
    }
    ShowModel(false);
    (void)engine::Tweens::Scale(transform(), 0.0f, HideSeconds);
}

// The event names no dog, so each enabled dog hears it and the awake ones drop out at the first
// check. Clearing the flag straight after makes a repeated event harmless to a dog already on its
// way out.
void BaseDog::GoOutDogHouse() {
    if (!IsSleeping()) {
        return;
    }
    if (DogController* controller = Controller(); controller != nullptr && controller->Data() != nullptr) {
        controller->Data()->isSleeping = false;
    }
    ShowModel(true);
    (void)engine::Tweens::Scale(transform(), 1.0f, HideSeconds);
    countActionsCurrent = countActionsMax;
    if (DogMovementController* walker = Movement()) {
        walker->StartMove(*this, walker->LastNodeBase(), [this] { OutedDogHouse(); });
    }
}

// Clears the busy mark only once the dog has reached its node, not when it leaves the house.
void BaseDog::OutedDogHouse() {
    isBusy = false;
    CheckAction(0.0f);
}

// Becoming free also drops the walker's targets; becoming busy leaves them alone.
void BaseDog::ChangeBusy(bool busy) {
    isBusy = busy;
    if (!busy) {
        if (DogMovementController* walker = Movement()) {
            walker->ClearTargets();
        }
    }
}

void BaseDog::CheckAction(float /*delay*/) {
    // Dispatching is the search cycle's (DogsSearchResourceManager); a dog waits for it.
}

void BaseDog::ShowModel(bool shown) {
    // The first picture below the dog is its shadow on the ground.
    if (engine::SpriteRenderer* shadow = GetComponentInChildren<engine::SpriteRenderer>(true)) {
        shadow->SetEnabled(shown);
    }
    // A dog inside its house takes no touches: a tap there is meant for the house.
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(shown);
    }
}

}  // namespace MetaWorld
