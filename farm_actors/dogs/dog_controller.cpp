/*
 * Ties a dog's save record to its object in the scene. Awake must run before OnCreate, since it
 * sets the transform that OnCreate moves. OnCreate then hands the saved places to the walker and
 * the transform, and from there the walker writes the dog's position back into the same record.
 */
#include "farm_actors/dogs/dog_controller.h"

#include "engine/core/game_object.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/dogs_house_manager.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dog_movement_controller.h"

namespace MetaWorld {

void DogController::SetInfo(std::string name, std::string description) {
    itemName = std::move(name);
    itemDescription = std::move(description);
}

void DogController::Awake() {
    movable = &transform();
    if (engine::Animator* appearance = spawnAnimator.Get()) {
        (void)appearance->Play(ShowUpState);
    }
}

void DogController::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool /*isNew*/,
                             const SpawnPrefs* /*spawnPrefs*/) {
    auto record = std::dynamic_pointer_cast<SaveSystem::DogData>(saveData);
    if (record == nullptr) {
        return;
    }
    // The record is kept before the walker is called, because the walker's fallback search reads
    // the saved position through Data().
    dogData = std::move(record);
    if (DogMovementController* walker = Movement()) {
        walker->SetLastNodeBase(dogData->GridLastPosition());
    }
    const SaveSystem::Vector2 at = dogData->GridPosition();
    movable->SetPosition({at.x, at.y, 0.0f});
}

SaveSystem::ObjectData DogController::GetObjectData() const {
    if (dogData == nullptr) {
        return {};
    }
    return SaveSystem::ObjectData(dogData->itemType, dogData->itemSort, dogData->level);
}

BaseDog* DogController::Dog() const {
    return GetComponent<BaseDog>();
}

DogMovementController* DogController::Movement() const {
    return GetComponent<DogMovementController>();
}

void DogController::SelfDestroy() {
    // The dog leaves the houses before its object is destroyed, while the reference passed to
    // RemoveDog is still valid. With no manager or house it is just destroyed.
    if (BaseDog* dog = Dog()) {
        if (DogsHouseManager* houses = DogsHouseManager::Instance()) {
            if (DogsHouseController* house = houses->SearcDogsHouse()) {
                house->RemoveDog(*dog);
            }
        }
    }
    engine::Destroy(&gameObject());
}

}  // namespace MetaWorld
