#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "farm_map/fwd.h"
#include "farm_map/items/i_meta_object_info.h"
#include "farm_map/save/dog_data.h"

namespace engine {
class Transform;
}

namespace MetaWorld {

class BaseDog;
class DogMovementController;

// A dog's face towards the map and the save game: its record, its name and description, its
// appearance. One per dog template, beside its BaseDog and its walker.
class DogController final : public engine::Component, public IMetaObjectInfo {
  public:
    // The appearance animator's state played when the dog is made.
    static constexpr const char* ShowUpState = "ShowUp";

    // --- Template settings
    void SetInfo(std::string name, std::string description);
    void SetSpawnAnimator(engine::Animator* animator) { spawnAnimator = animator; }

    // --- Record
    // Keeps the record (anything that is no DogData is ignored), sets the walker's return node from
    // the record's last position and puts the dog at its saved position.
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew, const SpawnPrefs* spawnPrefs);
    // The record itself, kept current as the dog goes; null before OnCreate.
    [[nodiscard]] const std::shared_ptr<SaveSystem::DogData>& ObjectState() const { return dogData; }
    [[nodiscard]] const std::shared_ptr<SaveSystem::DogData>& Data() const { return dogData; }
    // A new record of the dog's kind, level and sort (no id).
    [[nodiscard]] SaveSystem::ObjectData GetObjectData() const;

    // --- Info
    [[nodiscard]] std::string FormattedName() const override { return itemName; }
    [[nodiscard]] std::string Description() const override { return itemDescription; }

    // --- Parts of the dog
    [[nodiscard]] BaseDog* Dog() const;
    [[nodiscard]] DogMovementController* Movement() const;

    // Leaves the dog houses (through the first house, when there is one) and destroys the dog at the
    // end of the frame.
    void SelfDestroy();

  private:
    void Awake() override;

    std::string itemName;
    std::string itemDescription;
    engine::Ref<engine::Animator> spawnAnimator;  // the appearance; may be absent
    std::shared_ptr<SaveSystem::DogData> dogData;
    engine::Transform* movable = nullptr;  // its own
};

}  // namespace MetaWorld
