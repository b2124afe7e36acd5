#pragma once

#include <memory>

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/container_item_data.h"

namespace Scripts::Tiles {
class NodeBase;
}

namespace MetaWorld {

class BaseDog;

// A dog house on the map (kind DogsHouse). The dogs sleep in the first registered house; the first
// one to enter starts the houses' shared sleep countdown (CooldownManager), and when it ends every
// house lets every dog out.
//
// Its record is a DogHouseData: the map item's own record (id, history, cell, contents kept) with
// the number of dogs in houses written at each save.
class DogsHouseController final : public GridItem {
  public:
    // --- Record
    // Binds the record as a map item does, without the spawn description (a house always plays its
    // start animation); a record of another class becomes a DogHouseData with the same fields.
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs) override;
    // The record with its cell and the number of dogs now in houses.
    std::shared_ptr<SaveSystem::ISaveData> ObjectState() override;
    [[nodiscard]] std::shared_ptr<SaveSystem::DogHouseData> Data() const;
    // Leaves the houses' registry first.
    void SelfDestroy() override;

    // --- Dogs
    // Takes the dog in; with checkDogs, the countdown starts (when it does not run yet).
    void AddDog(BaseDog& dog, bool checkDogs);
    void RemoveDog(BaseDog& dog);
    // Raises OnStartCooldown when some dog is in a house, then OnDogsHousesIsFull when all are.
    void CheckCountDogs();
    // Every dog out (OnEndedSleeping); the houses are empty.
    void GoOutDogs();
    // Raises OnWakeUp, then hides the house's wake-up button.
    void WakeUp();
    void SetUIVisible(bool visible);
    // The node of the house's main cell: where a dog goes to sleep. Null off the map.
    [[nodiscard]] ::Scripts::Tiles::NodeBase* GetPosition() const;

    // --- Events shared by every house (no arguments unless said)
    [[nodiscard]] static engine::EventView<> OnStartCooldown() { return onStartCooldown().View(); }
    [[nodiscard]] static engine::EventView<> OnWakeUp() { return onWakeUp().View(); }
    // Every dog is in a house; the argument is the hint's delay, 0.7.
    [[nodiscard]] static engine::EventView<float> OnDogsHousesIsFull() { return onDogsHousesIsFull().View(); }
    // The wake-up buttons are to show (true) or hide.
    [[nodiscard]] static engine::EventView<bool> OnUIVisible() { return onUIVisible().View(); }
    // The dogs are to leave the houses.
    [[nodiscard]] static engine::EventView<> OnEndedSleeping() { return onEndedSleeping().View(); }
    // Some dog sleeps in a house.
    [[nodiscard]] static bool DogsSleeping() { return *dogsSleeping_; }

  private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<>& onStartCooldown();
    static engine::Event<>& onWakeUp();
    static engine::Event<float>& onDogsHousesIsFull();
    static engine::Event<bool>& onUIVisible();
    static engine::Event<>& onEndedSleeping();
    void CountDogs();

    int countDogsInDogsHousesTEST = 0;  // not read
    bool registered_ = false;

    engine::Subscription onEndedCooldown_;
    engine::Subscription onWakeUpPressed_;

    static inline engine::PerWorld<bool> dogsSleeping_;
};

}  // namespace MetaWorld
