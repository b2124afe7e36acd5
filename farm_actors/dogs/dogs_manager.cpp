// The dogs' registry. Sections: life in the scene; making and removing dogs; work; registry; save
// game; outlines.

#include "farm_actors/dogs/dogs_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dog.h"
#include "farm_actors/dogs/dog_controller.h"
#include "farm_actors/dogs/dogs_search_resource_manager.h"
#include "farm_actors/trees/base_tree.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/trash.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {
namespace {

// Earning on creation and spending on removal both go through this, so a dog takes back exactly
// what it brought: 1 at level 1 or below, 4 from level 2 up.
int TracksOf(int level) {
    return level <= 1 ? 1 : 4;
}

std::string Filled(ObjectType type, ObjectSort sort, int level) {
    return "objectType: " + ToString(type) + " | sort: " + ToString(sort) +
           " | leve: " + std::to_string(level);
}

// A first launch, with no dog loaded either.
bool IsFirstLaunch() {
    // The list holds records of other kinds too, and a single one of them is enough to make this
    // false.
    return SaveSystem::SaveSystemAdapter::IsFirstLaunch() &&
           SaveSystem::SaveSystemAdapter::Data().DynamicItemsData().empty();
}

}  // namespace

engine::Event<const SaveSystem::DogData&>& DogsManager::onAnimalSpawn() {
    static engine::PerWorld<engine::Event<const SaveSystem::DogData&>> event("OnAnimalSpawn");
    return *event;
}

engine::Event<>& DogsManager::onAnimalsSleeping() {
    static engine::PerWorld<engine::Event<>> event("OnAnimalsSleeping");
    return *event;
}

engine::Event<>& DogsManager::onAnimalSleeping() {
    static engine::PerWorld<engine::Event<>> event("OnAnimalSleeping");
    return *event;
}

// --- Life in the scene

void DogsManager::SetDogsHolder(engine::Transform* holder) {
    holder_ = holder != nullptr ? &holder->gameObject() : nullptr;
}

// A later manager replaces an earlier one both as the instance and behind the four services.
void DogsManager::Awake() {
    *instance_ = this;
    Services::AnimalCreator::Install(this);
    Services::DogsManager::Install(static_cast<Services::IDogsManager*>(this));
    Services::DogsRegistry::Install(static_cast<Services::IDogsRegistry*>(this));
    Services::DogModels::Install(this);
}

void DogsManager::OnDestroy() {
    // When a newer manager has already taken over, the services point to that one and must stay
    // installed.
    if (instance_->Get() != this) {
        return;
    }
    *instance_ = nullptr;
    Services::AnimalCreator::Install(nullptr);
    Services::DogsManager::Install(static_cast<Services::IDogsManager*>(nullptr));
    Services::DogsRegistry::Install(static_cast<Services::IDogsRegistry*>(nullptr));
    Services::DogModels::Install(nullptr);
}

void DogsManager::Start() {
    if (Services::IMapFacade* map = Services::MapFacade::Installed()) {
        // The map keeps this callback, so it holds a Ref instead of a bare this: a save after the
        // manager is gone then does nothing.
        const engine::Ref<DogsManager> self(this);
        map->AddToOnSaveCallback([self] {
            if (DogsManager* dogsManager = self.Get()) {
                dogsManager->SaveDogs();
            }
        });
    }
    LoadDogs();
    CheckNewDogs();
}

void DogsManager::OnDisable() {
    // SaveDogs removes every dog record from the save before adding its own. Run before LoadDogs
    // has filled the list, it would wipe the stored dogs, hence the loaded_ check here and on loss
    // of focus.
    if (loaded_) {
        SaveDogs();
    }
}

void DogsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && loaded_) {
        SaveDogs();
    }
}

// --- Making and removing dogs

DogController* DogsManager::Instantiate(const std::shared_ptr<SaveSystem::DogData>& record, bool isNew) {
    const MetaGameObjects* catalogue = ScriptableAdapter::MetaGameObjects();
    const std::optional<std::string> prefab =
        catalogue != nullptr ? catalogue->GetPrefab(record->itemType, record->level, record->itemSort)
                             : std::nullopt;
    if (!prefab) {
        engine::Log::Error(
            MetaGameObjects::NotFoundMessage(record->itemType, record->itemSort, record->level));
        return nullptr;
    }
    engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(*prefab, holder_.Get());
    DogController* controller = object ? object->GetComponent<DogController>() : nullptr;
    if (controller == nullptr) {
        engine::Log::Error("The template '" + *prefab + "' makes no dog");
        // The template was already placed in the scene, so it is removed again rather than left
        // there without a controller.
        if (object) {
            engine::Destroy(object.Get());
        }
        return nullptr;
    }
    controller->OnCreate(record, isNew, nullptr);
    return controller;
}

bool DogsManager::CreateAnimal(ObjectType objectType, int level, ObjectSort sort,
                               engine::Vector2 worldPosition) {
    engine::Log::Info(Filled(objectType, sort, level));
    auto record =
        std::make_shared<SaveSystem::DogData>(0, worldPosition.x, worldPosition.y, 0.0f, 0.0f, level);
    record->itemType = objectType;
    record->itemSort = sort;
    DogController* controller = Instantiate(record, true);
    if (controller == nullptr) {
        return false;
    }
    // The entry goes in before the event is raised, so a listener that asks for Dogs() or triggers
    // a save already finds the new dog. The list and the controller are given the same record.
    dogs.push_back({controller, record});
    CurrencySystemAdapter::TracksEarn(TracksOf(level));
    onAnimalSpawn().Raise(*record);
    return true;
}

// Leaves the list of entries alone: both callers take the entry out before they come here. An
// entry without a live controller has nothing to destroy.
void DogsManager::Destroy(Entry& entry) {
    DogController* controller = entry.controller.Get();
    if (controller == nullptr) {
        return;
    }
    if (BaseDog* dog = controller->Dog()) {
        // Taken out before SelfDestroy, so that FirstFreeDog can no longer hand this dog a job.
        std::erase_if(spawnDogs, [dog](const engine::Ref<BaseDog>& ref) { return ref.Get() == dog; });
    }
    controller->SelfDestroy();
}

bool DogsManager::KillAnimal(ObjectType type, ObjectSort sort, int level) {
    // The match is made on the record alone, so an entry that was loaded without a dog can be
    // picked too; its record then goes and Destroy does nothing.
    const auto found = std::find_if(dogs.begin(), dogs.end(), [&](const Entry& entry) {
        return entry.record != nullptr && entry.record->itemType == type && entry.record->itemSort == sort &&
               entry.record->level == level;
    });
    if (found == dogs.end()) {
        return false;
    }
    (void)CurrencySystemAdapter::TracksSpend(TracksOf(level));
    // Copied first, because erasing invalidates the iterator and the entry is still needed for
    // Destroy.
    Entry entry = *found;
    dogs.erase(found);
    Destroy(entry);
    return true;
}

void DogsManager::KillAllAnimals() {
    // The list is moved out and emptied before the first dog goes, so code that runs during the
    // destruction sees no dogs, and a save made then stores none.
    std::vector<Entry> all = std::move(dogs);
    dogs.clear();
    for (Entry& entry : all) {
        Destroy(entry);
    }
}

// --- Work

BaseDog* DogsManager::FirstFreeDog() const {
    // Dogs are tried in the order they started, so the earliest free one gets the job. A dog being
    // destroyed can still have a live reference, which is why IsDestroying is checked as well.
    for (const engine::Ref<BaseDog>& ref : spawnDogs) {
        BaseDog* dog = ref.Get();
        if (dog != nullptr && dog->IsFree() && !dog->IsDestroying()) {
            return dog;
        }
    }
    return nullptr;
}

BaseDog* DogsManager::SearchDog() {
    BaseDog* dog = FirstFreeDog();
    if (dog != nullptr) {
        engine::Log::Info(dog->gameObject().name() + ": isBusy=" + (dog->IsBusy() ? "True" : "False") +
                          ", isSleeping=" + (dog->IsSleeping() ? "True" : "False"));
    }
    return dog;
}

// The Command type has to be set before StartSearching, which picks the wait from it and then
// resets it to Auto. The longer wait therefore applies to one round only.
void DogsManager::RestartAsCommand() {
    if (DogsSearchResourceManager* cycle = DogsSearchResourceManager::Instance()) {
        cycle->SetLastSearchTypeOnly(SearchType::Command);
        cycle->StopSearching();
        cycle->StartSearching();
    }
}

void DogsManager::SearchDog(Trash& trash) {
    BaseDog* dog = FirstFreeDog();
    if (dog == nullptr) {
        return;
    }
    // Marked before the dog sets off, so that a walk that cannot be made frees it again.
    trash.SetBusy(true);
    dog->SetTarget(trash);
    RestartAsCommand();
}

void DogsManager::SearchDog(BaseTree& tree) {
    BaseDog* dog = FirstFreeDog();
    if (dog == nullptr) {
        return;
    }
    // Same order as for a trash: busy first, then the dog, so that a failed walk can free the tree
    // again.
    tree.SetBusy(true);
    dog->SetTarget(tree);
    RestartAsCommand();
}

// --- Registry

void DogsManager::Add(BaseDog& dog) {
    // Dead references are dropped on each registration, which keeps the list from growing as dogs
    // come and go. A dog registered twice keeps its first place.
    std::erase_if(spawnDogs, [](const engine::Ref<BaseDog>& ref) { return !ref; });
    if (std::none_of(spawnDogs.begin(), spawnDogs.end(),
                     [&dog](const engine::Ref<BaseDog>& ref) { return ref.Get() == &dog; })) {
        spawnDogs.emplace_back(&dog);
    }
}

void DogsManager::AddDogToHause(BaseDog& dog) {
    // A repeated entry does not count the dog twice, but an event is still raised for it. The
    // count is taken after the insertion, so the last dog to come in raises OnAnimalsSleeping.
    if (!IsInHouse(dog)) {
        dogsInHouse.emplace_back(&dog);
    }
    if (IsAllAnimalsSleeping()) {
        onAnimalsSleeping().Raise();
    } else {
        onAnimalSleeping().Raise();
    }
}

void DogsManager::RemoveDogToHause(BaseDog& dog) {
    std::erase_if(dogsInHouse, [&dog](const engine::Ref<BaseDog>& ref) { return ref.Get() == &dog; });
}

void DogsManager::EmptyHouses() {
    dogsInHouse.clear();
}

bool DogsManager::IsInHouse(const BaseDog& dog) const {
    return std::any_of(dogsInHouse.begin(), dogsInHouse.end(),
                       [&dog](const engine::Ref<BaseDog>& ref) { return ref.Get() == &dog; });
}

int DogsManager::CountDogsInHouses() const {
    // References to destroyed dogs may remain in the list and are skipped, so the count covers
    // live dogs only.
    return static_cast<int>(
        std::count_if(dogsInHouse.begin(), dogsInHouse.end(),
                      [](const engine::Ref<BaseDog>& ref) { return static_cast<bool>(ref); }));
}

bool DogsManager::IsAllAnimalsSleeping() const {
    // Counts are compared, not the dogs themselves: with three started dogs and two in houses it
    // is false, and it turns true when the third enters.
    return CountDogsInHouses() == static_cast<int>(SpawnDogs().size());
}

bool DogsManager::IsHousesFull() const {
    // Measured against dogs with a live controller, whether or not they have registered through
    // Add. Records loaded without a dog do not count.
    return CountDogsInHouses() == static_cast<int>(Dogs().size());
}

bool DogsManager::IsHousesEmpty() const {
    return CountDogsInHouses() == 0;
}

std::vector<BaseDog*> DogsManager::SpawnDogs() const {
    // A fresh list of the live dogs, so a caller can go through it while dogs are added or removed
    // in the registry.
    std::vector<BaseDog*> live;
    for (const engine::Ref<BaseDog>& ref : spawnDogs) {
        if (BaseDog* dog = ref.Get()) {
            live.push_back(dog);
        }
    }
    return live;
}

std::vector<DogController*> DogsManager::Dogs() const {
    std::vector<DogController*> live;
    for (const Entry& entry : dogs) {
        if (DogController* controller = entry.controller.Get()) {
            live.push_back(controller);
        }
    }
    return live;
}

// --- Save game

void DogsManager::LoadDogs() {
    dogs.clear();
    loaded_ = true;
    // A copy: making a dog may touch the list.
    const SaveSystem::GameData::DataList records = SaveSystem::SaveSystemAdapter::Data().DynamicItemsData();
    for (const std::shared_ptr<SaveSystem::ISaveData>& saved : records) {
        // The cast shares ownership with the save's list, so the dog's entry and the save refer to
        // one record, not to two copies.
        auto record = std::dynamic_pointer_cast<SaveSystem::DogData>(saved);
        if (record == nullptr) {
            continue;  // not a dog's: kept by the save as it is
        }
        if (DogController* controller = Instantiate(record, false)) {
            dogs.push_back({controller, record});
        } else {
            // Kept in the save, though no dog stands for it now.
            dogs.push_back({nullptr, record});
        }
    }
}

// Runs after LoadDogs in Start, and only adds to what was loaded. These dogs count as not new and
// bring neither Tracks nor an event.
void DogsManager::CheckNewDogs() {
    if (listNewDogs.empty() || !IsFirstLaunch()) {
        return;
    }
    for (const std::shared_ptr<SaveSystem::DogData>& record : listNewDogs) {
        if (record == nullptr) {
            continue;
        }
        // Set before Instantiate, which looks up the template by this type.
        record->itemType = ObjectType::Dog;
        if (DogController* controller = Instantiate(record, false)) {
            dogs.push_back({controller, record});
        }
    }
}

void DogsManager::SaveDogs() {
    SaveSystem::GameData::DataList& list = SaveSystem::SaveSystemAdapter::Data().DynamicItemsData();
    // Dog records are removed and then appended in list order, so repeated saves add no
    // duplicates. A list of other1, dogA, other2 with dogs A and B becomes other1, other2, dogA,
    // dogB.
    std::erase_if(list, [](const std::shared_ptr<SaveSystem::ISaveData>& record) {
        return std::dynamic_pointer_cast<SaveSystem::DogData>(record) != nullptr;
    });
    for (const Entry& entry : dogs) {
        // The controller is not checked, so a record whose dog could not be made, or is already
        // gone with its scene, is still written.
        if (entry.record != nullptr) {
            list.push_back(entry.record);
        }
    }
}

// --- Outlines

std::vector<engine::Renderer*> DogsManager::OutlinedRenderers() const {
    std::vector<engine::Renderer*> renderers;
    for (BaseDog* dog : SpawnDogs()) {
        // Other kinds of BaseDog add no renderers.
        if (const auto* model = dynamic_cast<const Dog*>(dog)) {
            const std::vector<engine::Renderer*> own = model->ModelRenderers();
            renderers.insert(renderers.end(), own.begin(), own.end());
        }
    }
    return renderers;
}

}  // namespace MetaWorld
