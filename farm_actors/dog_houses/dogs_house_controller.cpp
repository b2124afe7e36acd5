/*
 * Connects a house on the map with the dogs' register and the shared sleep countdown. AddDog hands
 * the dog to DogsManager, recounts and may raise the start event, which CooldownManager answers
 * with a countdown; its end comes back to the houses as GoOutDogs. The events and the sleeping
 * flag are shared by all houses of a world, while each house holds its own subscriptions from
 * enable to disable. DogsManager owns the count of sleepers, and a house's record takes a copy of
 * it when its state is asked for.
 */
#include "farm_actors/dog_houses/dogs_house_controller.h"

#include "engine/core/per_world.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_manager.h"
#include "farm_actors/dog_houses/ui_dogs_wake_up.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_actors/pathfinding/node_base.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

engine::Event<>& DogsHouseController::onStartCooldown() {
    static engine::PerWorld<engine::Event<>> event("OnStartCooldown");
    return *event;
}

engine::Event<>& DogsHouseController::onWakeUp() {
    static engine::PerWorld<engine::Event<>> event("OnWakeUp");
    return *event;
}

engine::Event<float>& DogsHouseController::onDogsHousesIsFull() {
    static engine::PerWorld<engine::Event<float>> event("OnDogsHousesIsFull");
    return *event;
}

engine::Event<bool>& DogsHouseController::onUIVisible() {
    static engine::PerWorld<engine::Event<bool>> event("OnUIVisible");
    return *event;
}

engine::Event<>& DogsHouseController::onEndedSleeping() {
    static engine::PerWorld<engine::Event<>> event("OnEndedSleeping");
    return *event;
}

void DogsHouseController::Start() {
    // Without a manager registered_ stays false, and SelfDestroy then leaves the registry alone.
    if (DogsHouseManager* houses = DogsHouseManager::Instance()) {
        houses->Add(*this);
        registered_ = true;
    }
}

void DogsHouseController::OnEnable() {
    // Each enabled house subscribes, so with two houses the end of one countdown runs GoOutDogs
    // twice and OnEndedSleeping is raised twice.
    onEndedCooldown_ = CooldownManager::OnEndedCooldown().Subscribe([this] { GoOutDogs(); });
    onWakeUpPressed_ = UIDogsWakeUp::OnWakeUp().Subscribe([this] { WakeUp(); });
}

void DogsHouseController::OnDisable() {
    onEndedCooldown_.Reset();
    onWakeUpPressed_.Reset();
}

void DogsHouseController::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                                   const SpawnPrefs* /*spawnPrefs*/) {
    std::shared_ptr<SaveSystem::DogHouseData> record = std::dynamic_pointer_cast<SaveSystem::DogHouseData>(saveData);
    if (record == nullptr) {
        if (const auto* item = dynamic_cast<const SaveSystem::AreaItemData*>(saveData.get())) {
            // The house's own record class, keeping what the given one knew.
            record = std::make_shared<SaveSystem::DogHouseData>();
            // The cast limits the assignment to the AreaItemData part, so countDogs keeps its
            // default. The contents lie outside that part and are copied separately below.
            static_cast<SaveSystem::AreaItemData&>(*record) = *item;
            if (const auto* container = dynamic_cast<const SaveSystem::ContainerItemData*>(item)) {
                record->items = container->items;
            }
        }
    }
    // Data that is not an area item cannot be converted and is passed on as it came.
    GridItem::OnCreate(record != nullptr ? record : saveData, isNew, nullptr);
    if (record != nullptr) {
        if (DogsManager* dogs = DogsManager::Instance()) {
            dogs->SetCountDogsInDogsHouses(record->countDogs);
        }
    }
}

std::shared_ptr<SaveSystem::DogHouseData> DogsHouseController::Data() const {
    return std::dynamic_pointer_cast<SaveSystem::DogHouseData>(ItemData());
}

std::shared_ptr<SaveSystem::ISaveData> DogsHouseController::ObjectState() {
    std::shared_ptr<SaveSystem::ISaveData> state = GridItem::ObjectState();
    if (const std::shared_ptr<SaveSystem::DogHouseData> record = Data()) {
        // The number is the manager's total, not this house's share: two houses with three
        // sleepers between them both store 3.
        const DogsManager* dogs = DogsManager::Instance();
        record->countDogs = dogs != nullptr ? dogs->countDogsInDogsHouses() : 0;
    }
    return state;
}

void DogsHouseController::SelfDestroy() {
    if (registered_) {
        if (DogsHouseManager* houses = DogsHouseManager::Instance()) {
            houses->Remove(*this);
        }
        // With the flag cleared, a second call does not try to leave the registry again.
        registered_ = false;
    }
    GridItem::SelfDestroy();
}

void DogsHouseController::CountDogs() {
    if (DogsManager* dogs = DogsManager::Instance()) {
        // The count is taken anew rather than stepped by one, so it stays right even when the
        // manager's list did not change.
        dogs->SetCountDogsInDogsHouses(dogs->CountDogsInHouses());
        countDogsInDogsHousesTEST = dogs->CountDogsInHouses();
    }
}

void DogsHouseController::AddDog(BaseDog& dog, bool checkDogs) {
    if (DogsManager* dogs = DogsManager::Instance()) {
        dogs->AddDogToHause(dog);
    }
    CountDogs();
    // Without the check the dog is counted, but no start event goes out and the shared sleeping
    // flag keeps its value.
    if (checkDogs) {
        CheckCountDogs();
    }
}

void DogsHouseController::RemoveDog(BaseDog& dog) {
    if (DogsManager* dogs = DogsManager::Instance()) {
        dogs->RemoveDogToHause(dog);
    }
    CountDogs();
}

void DogsHouseController::CheckCountDogs() {
    const DogsManager* dogs = DogsManager::Instance();
    *dogsSleeping_ = dogs != nullptr && !dogs->IsHousesEmpty();
    // Past this point dogs is not null, since a missing manager makes the flag false.
    if (!*dogsSleeping_) {
        return;
    }
    // Raised for each dog that enters with the check, not just the first; CooldownManager ignores
    // it while a countdown runs. The flag is already set, so listeners see DogsSleeping() as true.
    onStartCooldown().Raise();
    if (dogs->IsHousesFull()) {
        onDogsHousesIsFull().Raise(0.7f);
    }
}

void DogsHouseController::GoOutDogs() {
    // The event comes before the houses are emptied, so listeners can still find the sleepers in
    // the manager.
    onEndedSleeping().Raise();
    if (DogsManager* dogs = DogsManager::Instance()) {
        dogs->EmptyHouses();
    }
    CountDogs();
    *dogsSleeping_ = false;
}

void DogsHouseController::WakeUp() {
    // The dogs are not let out here: CooldownManager hears this event, ends the countdown, and its
    // ended event leads each enabled house to GoOutDogs.
    onWakeUp().Raise();
    SetUIVisible(false);
}

void DogsHouseController::SetUIVisible(bool visible) {
    onUIVisible().Raise(visible);
}

::Scripts::Tiles::NodeBase* DogsHouseController::GetPosition() const {
    // Looked up on each call instead of being kept, so the result follows the house when its grid
    // position changes.
    const Services::IMapFacade* map = Services::MapFacade::Installed();
    MetaWorldTile* cell = map != nullptr ? map->GetAreaByGridPosition(HoldPosition().gridPosition) : nullptr;
    return cell != nullptr ? cell->GetComponent<::Scripts::Tiles::NodeBase>() : nullptr;
}

}  // namespace MetaWorld
