/*
 * Keeps the register of dog houses and derives the shared sleep length from the highest level
 * among them. Houses add themselves when they start and remove themselves when destroyed, and both
 * paths end in CheckMaxHouseLevel, which updates the database and then the running countdown. The
 * entries are references that can turn null, so readers skip dead ones. On a first launch it also
 * places the houses listed in the scene data.
 */
#include "farm_actors/dog_houses/dogs_house_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/dogshouses_database.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/services/map_facade.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

Dogshouses::DogshousesDatabase* Database() {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    return store != nullptr ? store->dogshousesDatabase : nullptr;
}

}  // namespace

void DogsHouseManager::Awake() {
    *instance_ = this;
    Services::DogsRegistry::Install(static_cast<Services::IDogHouses*>(this));
}

void DogsHouseManager::OnDestroy() {
    // A newer manager may already have taken both the instance slot and the registry entry;
    // clearing them then would cut it off.
    if (instance_->Get() == this) {
        *instance_ = nullptr;
        Services::DogsRegistry::Install(static_cast<Services::IDogHouses*>(nullptr));
    }
}

void DogsHouseManager::Start() {
    const bool firstLaunch = SaveSystem::SaveSystemAdapter::IsFirstLaunch();
    Services::IMapFacade* map = Services::MapFacade::Installed();
    // Only a first launch places the listed houses; doing so at each start would add another set
    // to the saved ones.
    if (!firstLaunch || map == nullptr) {
        return;
    }
    for (const std::shared_ptr<SaveSystem::ContainerItemData>& listed : containers) {
        if (listed == nullptr) {
            continue;
        }
        // A new record is built for each house, so the listed one is never handed to the map and
        // cannot be changed by play.
        auto house = std::make_shared<SaveSystem::ContainerItemData>();
        house->itemType = ObjectType::DogsHouse;
        house->itemSort = listed->itemSort;
        // A listed level of 0 becomes 1, while 3 stays 3.
        house->level = std::max(listed->level, 1);
        house->items = SaveSystem::ContainerItemData::FreshContentsOf(*listed);
        (void)map->InstantiateAreaItemInScreenCenter(house, true, nullptr);
    }
}

void DogsHouseManager::Update() {
    if (!debugKeys_) {
        return;
    }
    Dogshouses::DogshousesDatabase* database = Database();
    if (database == nullptr) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        database->Check(2);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::F)) {
        database->Check(1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::G)) {
        database->Check(3);
    }
}

DogsHouseController* DogsHouseManager::SearcDogsHouse() const {
    for (const engine::Ref<DogsHouseController>& ref : spawnDogsHouses) {
        DogsHouseController* house = ref.Get();
        // A house that is being destroyed can still be reached through its reference, but must not
        // be chosen for sleeping or waking. The first one left in list order wins.
        if (house != nullptr && !house->IsDestroying()) {
            return house;
        }
    }
    return nullptr;
}

std::vector<DogsHouseController*> DogsHouseManager::DogsHouses() const {
    std::vector<DogsHouseController*> live;
    for (const engine::Ref<DogsHouseController>& ref : spawnDogsHouses) {
        if (DogsHouseController* house = ref.Get()) {
            live.push_back(house);
        }
    }
    return live;
}

void DogsHouseManager::Add(DogsHouseController& house) {
    // Dead references go, and so does an earlier entry of this house, so adding it twice leaves it
    // listed once, at the end.
    std::erase_if(spawnDogsHouses, [&house](const engine::Ref<DogsHouseController>& ref) {
        return !ref || ref.Get() == &house;
    });
    spawnDogsHouses.emplace_back(&house);
    CheckMaxHouseLevel();
}

void DogsHouseManager::Remove(DogsHouseController& house) {
    std::erase_if(spawnDogsHouses, [&house](const engine::Ref<DogsHouseController>& ref) {
        return !ref || ref.Get() == &house;
    });
    // Done after the erasing, so the leaving house no longer counts: of levels 2 and 4, removing
    // the 4 leaves 2.
    CheckMaxHouseLevel();
}

void DogsHouseManager::CheckMaxHouseLevel() {
    int level = 1;
    bool any = false;
    for (const DogsHouseController* house : DogsHouses()) {
        // The first house replaces the starting value and later ones can only raise it: levels 2,
        // 5 and 3 give 2, 5 and 5.
        level = any ? std::max(level, house->Level()) : house->Level();
        any = true;
    }
    if (!any) {
        level = 1;
    }
    if (Dogshouses::DogshousesDatabase* database = Database()) {
        // The level goes to the database before the review below, because ReviewTimerValue
        // compares the time left with the database's current time.
        database->dogshouse.Change(level);
    }
    if (CooldownManager* cooldown = CooldownManager::Instance()) {
        cooldown->ReviewTimerValue();
    }
}

void DogsHouseManager::WakeUpDogs() {
    (void)WakeUpFirst();
}

bool DogsHouseManager::WakeUpFirst() {
    // One house is enough, as its wake-up event is shared by all of them. False tells the caller
    // that no live house was there to raise it.
    DogsHouseController* house = SearcDogsHouse();
    if (house == nullptr) {
        return false;
    }
    house->WakeUp();
    return true;
}

}  // namespace MetaWorld
