#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "farm_map/fwd.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/services/animal_creator.h"
#include "farm_map/services/dog_models.h"
#include "farm_map/services/dog_services.h"
#include "farm_map/services/dogs_registry.h"

namespace engine {
class Transform;
}

namespace MetaWorld {

class BaseDog;
class BaseTree;
class DogController;

// The registry of the farm's dogs, one per farm scene. It makes a dog when a merge of baskets, a
// container or the animal catalogue asks for one, restores the dogs from the save game
// (GameData.DynamicItemsData, one DogData each) and writes them back at every save, destroys them,
// tells which dog is free and which are in the houses, and raises the animal events. It installs
// itself as the farm map's dogs (the animal creator, the trash's dog request, the debug tools, the
// outlines).
//
// Lists: `dogs` every dog in the order it was made or loaded (the order saved), each with its
// record; `spawnDogs` every live dog in the order its BaseDog started; `dogsInHouse` the dogs now
// in a house, in order of entry.
class DogsManager final : public engine::Component,
                          public Services::IAnimalCreator,
                          public Services::IDogsManager,
                          public Services::IDogsRegistry,
                          public Services::IDogModels {
  public:
    static constexpr const char* CreateLog = "objectType: {0} | sort: {1} | leve: {2}";

    // The newest one; null without a farm.
    [[nodiscard]] static DogsManager* Instance() { return instance_->Get(); }

    // --- Scene data
    // Dogs the farm starts with: made once, on a first launch (each record becomes the dog's own).
    void SetListNewDogs(std::vector<std::shared_ptr<SaveSystem::DogData>> records) {
        listNewDogs = std::move(records);
    }
    // The parent of the dogs' objects (none: the scene's root).
    void SetDogsHolder(engine::Transform* holder);

    // --- Making and removing dogs
    // The catalogue's template of (kind, level, sort) at the world point, with a new record (id 0,
    // last position (0, 0)); earns Tracks (1 up to level 1, else 4) and raises OnAnimalSpawn. Logs
    // CreateLog first. False (logged) without a template or a DogController on it.
    bool CreateAnimal(ObjectType objectType, int level, ObjectSort sort, engine::Vector2 worldPosition) override;
    // The first dog of that kind, sort and level goes, and its Tracks with it. False, with nothing
    // spent, when no dog matches.
    bool KillAnimal(ObjectType type, ObjectSort sort, int level);
    // Every dog goes; the Tracks stay and no event is raised.
    void KillAllAnimals() override;

    // --- Work
    // The first free dog gets the target, which is marked busy first, and the search cycle restarts
    // as after a command. Nothing without a free dog.
    void SearchDog(Trash& trash) override;
    void SearchDog(BaseTree& tree);
    // The first free dog of spawnDogs (logged), or null.
    [[nodiscard]] BaseDog* SearchDog();

    // --- Registry
    void Add(BaseDog& dog);
    // The dog entered a house: OnAnimalsSleeping when every dog is in one now, else OnAnimalSleeping.
    void AddDogToHause(BaseDog& dog);
    void RemoveDogToHause(BaseDog& dog);
    // Every house lets its dogs out.
    void EmptyHouses();
    [[nodiscard]] bool IsInHouse(const BaseDog& dog) const;
    // As many dogs in houses as started dogs (true with none at all).
    [[nodiscard]] bool IsAllAnimalsSleeping() const;
    // As many dogs in houses as dogs.
    [[nodiscard]] bool IsHousesFull() const;
    [[nodiscard]] bool IsHousesEmpty() const;
    [[nodiscard]] int CountDogsInHouses() const;
    [[nodiscard]] int countDogsInDogsHouses() const { return countDogsInDogsHouses_; }
    void SetCountDogsInDogsHouses(int count) { countDogsInDogsHouses_ = count; }
    // Valid until the end of the current call.
    [[nodiscard]] std::vector<BaseDog*> SpawnDogs() const;
    [[nodiscard]] std::vector<DogController*> Dogs() const;

    // --- Save game
    // The save game's dogs, in stored order, each from its template; no Tracks, no event.
    void LoadDogs();
    // Replaces the save game's dog records by the dogs' own, in order; other records stay. In memory
    // only: the map facade writes the file.
    void SaveDogs();
    // The scene's starting dogs, on a first launch only.
    void CheckNewDogs();

    // --- Outlines
    [[nodiscard]] std::vector<engine::Renderer*> OutlinedRenderers() const override;

    // --- Events
    // After a new dog was made; its record, for the raise only.
    [[nodiscard]] static engine::EventView<const SaveSystem::DogData&> OnAnimalSpawn() {
        return onAnimalSpawn().View();
    }
    // A dog entered a house and every dog is in one now.
    [[nodiscard]] static engine::EventView<> OnAnimalsSleeping() { return onAnimalsSleeping().View(); }
    // A dog entered a house while others are out.
    [[nodiscard]] static engine::EventView<> OnAnimalSleeping() { return onAnimalSleeping().View(); }

  private:
    struct Entry {
        engine::Ref<DogController> controller;
        // The record outlives a dog destroyed with its scene, so that the save keeps it.
        std::shared_ptr<SaveSystem::DogData> record;
    };

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    static engine::Event<const SaveSystem::DogData&>& onAnimalSpawn();
    static engine::Event<>& onAnimalsSleeping();
    static engine::Event<>& onAnimalSleeping();

    // The template of that kind made and bound to the record; null (logged) when it cannot be.
    DogController* Instantiate(const std::shared_ptr<SaveSystem::DogData>& record, bool isNew);
    void Destroy(Entry& entry);
    [[nodiscard]] BaseDog* FirstFreeDog() const;
    void RestartAsCommand();

    std::vector<std::shared_ptr<SaveSystem::DogData>> listNewDogs;
    engine::Ref<engine::GameObject> holder_;

    std::vector<Entry> dogs;
    std::vector<engine::Ref<BaseDog>> spawnDogs;
    std::vector<engine::Ref<BaseDog>> dogsInHouse;
    int countDogsInDogsHouses_ = 0;
    bool loaded_ = false;

    static inline engine::PerWorld<engine::Ref<DogsManager>> instance_;
};

}  // namespace MetaWorld
