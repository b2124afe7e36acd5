/*
 * Releases a container's drawn items straight from a tap at level 1 or, from level 2, after timed
 * work. A double tap goes through SearchDog to the dogs manager; Cooldawn then starts the time, on
 * a work bar or in Update, and both end in Spawn, which makes one harvest and calls back.
 * HasRoomFor and CheckDestroy share the test for the last use, countTaps at 1 or below, so both
 * bring in the extra items on the same use.
 */
#include "farm_map/items/trash.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "farm_map/items/dynamic_events_cover.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/trash_uses.h"
#include "farm_map/services/dog_services.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

void Trash::Awake() {
    ContainerProbabilityGridItem::Awake();
    _bar = GetComponentInChildren<Services::IWorkBar>(true);
    transformComponent = &transform();
}

void Trash::Start() {
    Services::ItemsManager::Add(*this);
    // OnDestroy takes out only what was added here, since an object can be destroyed before its
    // Start has run.
    registered_ = true;
}

void Trash::OnDestroy() {
    if (registered_) {
        Services::ItemsManager::Remove(*this);
    }
}

void Trash::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                     const SpawnPrefs* spawnPrefs) {
    ContainerProbabilityGridItem::OnCreate(saveData, isNew, spawnPrefs);
    trashAdditionalData = nullptr;
    const auto* record = dynamic_cast<const SaveSystem::AreaItemData*>(saveData.get());
    if (record == nullptr) {
        return;
    }
    trashAdditionalData = std::dynamic_pointer_cast<TrashAdditionalData>(record->additionalData);
    if (trashAdditionalData != nullptr && ItemData() != nullptr) {
        // Looked up only when the record's extra data is of the trash kind; without a saved entry
        // countTaps stays as the base left it.
        if (const std::optional<int> uses = SaveSystem::TrashUses::Get(ItemData()->Guid())) {
            countTaps = *uses;
        }
    }
}

std::shared_ptr<SaveSystem::ISaveData> Trash::ObjectState() {
    std::shared_ptr<SaveSystem::ISaveData> state = ContainerProbabilityGridItem::ObjectState();
    if (containerData != nullptr && HasExtraItems()) {
        // The record keeps the extra items, as a reader of the save game knows them; the uses left
        // go beside it.
        containerData->additionalData = trashAdditionalData;
        SaveSystem::TrashUses::Set(containerData->Guid(), countTaps);
    }
    return state;
}

void Trash::SelfDestroy() {
    ContainerProbabilityGridItem::SelfDestroy();
    if (HasExtraItems() && ItemData() != nullptr) {
        SaveSystem::TrashUses::Remove(ItemData()->Guid());
    }
}

bool Trash::HasExtraItems() const {
    return trashAdditionalData != nullptr && !trashAdditionalData->items.empty();
}

void Trash::OnTapRelease() {
    if (Level() > 1) {
        return;
    }
    (void)SpawnContainerData();
    GridItem::OnTapRelease();  // OnTryTap; trash plays no tap animation
}

void Trash::OnDoubleTap() {
    if (Level() < 2) {
        return;
    }
    SearchDog();
    GridItem::OnDoubleTap();
}

void Trash::SearchDog() {
    if (!isBusy) {
        Services::DogsManager::SearchDog(*this);
    }
}

void Trash::Cooldawn(std::function<void()> onDone) {
    callback = std::move(onDone);
    if (Services::IWorkBar* bar = _bar.Get()) {
        // A negative value keeps Update idle while the bar runs the time, so one job does not
        // reach Spawn twice.
        workLeft_ = -1.0f;
        bar->StartCooldawn(engine::Color::white(), 0.0f, timeCooldown, [this] { Spawn(); });
    } else {
        workLeft_ = timeCooldown;
    }
}

void Trash::Update() {
    if (workLeft_ < 0.0f) {
        return;
    }
    workLeft_ -= engine::Time::deltaTime();
    if (workLeft_ <= 0.0f) {
        // Reset before Spawn, because the dog's callback may start the next work and set this
        // again. With 2 s of work and frames of 0.5 s, the fourth update gets here.
        workLeft_ = -1.0f;
        Spawn();
    }
}

void Trash::Spawn() {
    // Freed first, so that a callback which asks for a dog again is not turned away by SearchDog.
    isBusy = false;
    if (SpawnContainerData()) {
        OnHarvestInvoker();
    }
    // The member is emptied before the call, so a callback set by a new Cooldawn from inside it
    // survives.
    if (std::function<void()> done = std::exchange(callback, nullptr)) {
        done();
    }
}

bool Trash::HasRoomFor(const SaveSystem::ObjectData& item) {
    if (countTaps > 1 || !HasExtraItems()) {
        return ContainerProbabilityGridItem::HasRoomFor(item);
    }
    // A temporary record joins the drawn item and the extras in one check: an item with two extras
    // needs room for all three together.
    SaveSystem::ContainerItemData released;
    released.items.push_back(item.Clone());
    for (const auto& extra : trashAdditionalData->items) {
        if (extra != nullptr) {
            released.items.push_back(extra);
        }
    }
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        engine::Log::Error("No map to check a container's room on");
        return false;
    }
    return map->CanSpawnContainer(&released, this);
}

void Trash::CheckDestroy() {
    if (countTaps <= 1) {
        if (trashAdditionalData != nullptr) {
            for (const auto& extra : trashAdditionalData->items) {
                if (extra != nullptr) {
                    (void)SpawnItem(*extra);
                }
            }
        }
        OnDestroyHarvestedInvoker();
    }
    // The base comes last, as the extras and the event need the trash still in place.
    ContainerProbabilityGridItem::CheckDestroy();
}

void Trash::OnHarvestInvoker() {
    DynamicEventsCover::OnHarvestInvoker(*this);
}

void Trash::OnDestroyHarvestedInvoker() {
    DynamicEventsCover::OnDestroyHarvestedInvoker(*this);
}

}  // namespace MetaWorld
