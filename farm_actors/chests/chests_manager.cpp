/*
 * Turns pending chest records into chests on the map. A routine waits for the restored map, reads
 * the records into newChests, waits again in real time, then places the chests one by one and
 * saves the map after each. The id taken from a record's key ties the two stores together: it
 * becomes the chest's guid, and a later start looks for that guid to tell a delivered chest from a
 * pending one.
 */
#include "farm_actors/chests/chests_manager.h"

#include <memory>

#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/contact_point.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/map_facade.h"
#include "foundation/camera/meta_camera.h"

namespace MetaWorld {
namespace {

using Services::IMapFacade;
using Services::MapFacade;

// No value means that the item is an ordinary one, so the caller attaches no amount to it and
// never drops it for lack of one.
std::optional<Currency> ResidueCurrency(ObjectType type) {
    switch (type) {
        case ObjectType::CoinResidue:
            return Currency::Coins;
        case ObjectType::WoodResidue:
            return Currency::Woods;
        case ObjectType::CrystalResidue:
            return Currency::Crystals;
        default:
            return std::nullopt;
    }
}

}  // namespace

void ChestsManager::Start() {
    (void)StartRoutine(Restore());
}

engine::Routine ChestsManager::Restore() {
    // Parse compares the records with the items on the map, so it must not run before those are
    // back: a chest saved earlier would look missing and be placed a second time.
    co_await engine::WaitUntil([] {
        const IMapFacade* map = MapFacade::Installed();
        return map != nullptr && map->IsRestored();
    });
    Parse();
    if (newChests.empty()) {
        co_return;
    }
    co_await engine::WaitSecondsRealtime(placeDelay);
    CheckNewChest();
}

bool ChestsManager::IsOnMap(const std::string& key) const {
    // A key that yields no id cannot be matched, so its record counts as not on the map and goes
    // on to be placed.
    const std::string id = Chests::ChestsDatabase::IdOf(key);
    const IMapFacade* map = MapFacade::Installed();
    if (id.empty() || map == nullptr || map->GridManager() == nullptr) {
        return false;
    }
    for (const auto* drag : map->GridManager()->GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
        const GridItem* item = drag->GridItem();
        // Only a chest: a seeded run (--seed, tests) draws the same ids again for other items.
        if (item != nullptr && item->ItemData() != nullptr && item->ItemType() == chestObjectData.itemType &&
            item->ItemData()->Guid() == id) {
            return true;
        }
    }
    return false;
}

void ChestsManager::Parse() {
    newChests.clear();
    bool removed = false;
    for (const std::string& key : Chests::ChestsDatabase::GetListChests()) {
        if (IsOnMap(key)) {
            Chests::ChestsDatabase::RemoveChests(key);
            removed = true;
            continue;
        }
        // None of the chests taken so far occupies a cell yet, so the question covers them and
        // this one together: with two already in newChests it asks for three.
        if (!CanSpawnChests(static_cast<int>(newChests.size()) + 1)) {
            break;  // this record and the later ones wait for a later start
        }
        newChests.push_back({key, Chests::ChestsDatabase::ReadChest(key)});
    }
    if (removed) {
        (void)engine::Preferences::Save();
    }
}

bool ChestsManager::CanSpawnChests(int amount) {
    engine::Log::Info("CanSpawnChests: " + std::to_string(amount));
    IMapFacade* map = MapFacade::Installed();
    if (map == nullptr) {
        return false;
    }
    // The map is asked about the whole group in one call, so the list holds one object per chest,
    // all of the same type, sort and level.
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> chests;
    for (int i = 0; i < amount; ++i) {
        chests.push_back(std::make_shared<SaveSystem::ObjectData>(
            chestObjectData.itemType, chestObjectData.itemSort, chestObjectData.level));
    }
    return map->CanSpawnObjects(chests, true);
}

void ChestsManager::CheckNewChest() {
    // The list is taken over into a local first, so a second call finds newChests empty and places
    // nothing twice.
    const std::vector<Infos> chests = std::move(newChests);
    newChests.clear();
    for (const Infos& chest : chests) {
        if (!CreateNewChest(chest)) {
            continue;  // its record stays for a later start
        }
        // The map with the chest is written before the record goes: a stop in between leaves a record
        // whose chest the map already holds, which the next start only deletes.
        if (IMapFacade* map = MapFacade::Installed(); map != nullptr && map->SaveGame()) {
            // Reached only when the map save succeeded. After a failed save the record stays, and
            // the next start decides by what the map then holds.
            Chests::ChestsDatabase::RemoveChests(chest.key);
            (void)engine::Preferences::Save();
        }
    }
}

bool ChestsManager::CreateNewChest(const Infos& infos) {
    IMapFacade* map = MapFacade::Installed();
    if (map == nullptr) {
        return false;
    }
    auto record = std::make_shared<SaveSystem::ContainerItemData>();
    record->itemType = chestObjectData.itemType;
    record->itemSort = chestObjectData.itemSort;
    record->level = chestObjectData.level;
    for (const Chests::ChestItem& info : infos.infos) {
        auto item =
            std::make_shared<SaveSystem::AreaItemData>(info.type, SaveSystem::Vector2Int{0, 0}, info.level);
        item->itemSort = info.sort;
        if (const std::optional<Currency> currency = ResidueCurrency(info.type)) {
            // Older records carry no amount: the residue this run recorded is all there is.
            const int amount = info.amount.value_or(CurrencySystemAdapter::HaveInGameResidue(*currency));
            // A residue with nothing to give is left out, while the rest of the contents still go
            // in: coins with amount 0 beside one other item give a chest with that one item.
            if (amount <= 0) {
                continue;
            }
            item->additionalData = std::make_shared<ResidueAdditionalData>(amount, *currency);
        }
        record->items.push_back(std::move(item));
    }
    // IsOnMap later compares this guid with the record's id; without it, a stop between the two
    // writes would bring the same chest twice.
    if (const std::string id = Chests::ChestsDatabase::IdOf(infos.key); !id.empty()) {
        record->SetGuid(id);
    }
    const SpawnPrefs prefs(record, SpawnPositionMode::ScreenCenter, false, SpawnFromMode::InGameReward,
                           SpawnMoveMode::Default, SaveSystem::Vector2{});
    Map2DragNDrop::AreaItemDragNDrop* placed = map->InstantiateAreaItemInScreenCenter(record, true, &prefs);
    if (placed == nullptr) {
        return false;
    }
    // Showing the chest is an extra: without a camera or a contact point it still counts as
    // placed, and its record may be deleted.
    if (Zeth::MetaCamera* camera = Zeth::MetaCamera::Instance()) {
        if (const Map2DragNDrop::ContactPoint* contact = placed->ContactPoint()) {
            const engine::Vector2 centre = contact->Center();
            camera->MoveTo({centre.x, centre.y, 0.0f});
        }
    }
    return true;
}

}  // namespace MetaWorld
