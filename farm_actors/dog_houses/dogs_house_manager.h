#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/services/dogs_registry.h"

namespace MetaWorld {

class DogsHouseController;

// The registry of the farm's dog houses, one per farm scene, in the order they registered: the first
// is where the dogs sleep. The highest house level sets the length of the sleep. It installs itself
// as the map's dog houses (the debug tools wake them).
class DogsHouseManager final : public engine::Component, public Services::IDogHouses {
  public:
    // The newest one; null without a farm.
    [[nodiscard]] static DogsHouseManager* Instance() { return instance_->Get(); }

    // --- Scene data
    // Houses the farm starts with, placed in the middle of the screen on a first launch only (the
    // listed items become the houses' contents).
    void SetContainers(std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> houses) {
        containers = std::move(houses);
    }
    // The debug keys: D raises the sleep to level 2, F to level 1, G to level 3.
    void SetDebugKeys(bool on) { debugKeys_ = on; }

    // --- Registry (each change re-checks the highest level)
    // The first registered house, or null.
    [[nodiscard]] DogsHouseController* SearcDogsHouse() const;
    void Add(DogsHouseController& house);
    void Remove(DogsHouseController& house);
    // Valid until the end of the current call.
    [[nodiscard]] std::vector<DogsHouseController*> DogsHouses() const;
    // The highest level among the houses (1 without any) sets the sleep's length (not saved), and a
    // running countdown is cut down to it.
    void CheckMaxHouseLevel();
    // Wakes the first house.
    void WakeUpDogs();
    bool WakeUpFirst() override;

  private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> containers;
    bool debugKeys_ = false;
    std::vector<engine::Ref<DogsHouseController>> spawnDogsHouses;

    static inline engine::PerWorld<engine::Ref<DogsHouseManager>> instance_;
};

}  // namespace MetaWorld
