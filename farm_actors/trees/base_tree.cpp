/*
 * Runs one harvest of a tree, from the dog's arrival to the product on the map. Cooldawn stores
 * the dog's callback and starts a timed wait, on the work bar or, without one, through Invoke;
 * both waits end in Spawn. Spawn reports back to the dog, frees the tree and tries to place the
 * product, and only a successful placement reaches OnHarvest. Start and OnDestroy keep the tree's
 * entry in the dogs' registry, and the map's item events go out through the GridItem found in
 * Awake.
 */
#include "farm_actors/trees/base_tree.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_actors/trees/items_manager.h"
#include "farm_map/items/dynamic_events_cover.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/map_facade.h"
#include "farm_map/services/tree_events.h"

namespace MetaWorld {

engine::EventView<const SaveSystem::ObjectData&> BaseTree::Harvest() {
    return Services::TreeEvents::Harvest();
}

void BaseTree::SetSettings(const TreeSettings& settings) {
    type = settings.type;
    level = settings.level;
    timeCooldown = settings.timeCooldown;
}

void BaseTree::Awake() {
    transformComponent = &transform();
    _bar = GetComponentInChildren<Services::IWorkBar>(true);
    _gridItem = GetComponent<GridItem>();
}

void BaseTree::Start() {
    if (ItemsManager* registry = ItemsManager::Instance()) {
        registry->Add(*this);
        registered_ = true;
    }
}

void BaseTree::OnDestroy() {
    // Removal comes before the destroyed event, so a listener that looks for a new target at once
    // can't be given this tree.
    if (registered_) {
        if (ItemsManager* registry = ItemsManager::Instance()) {
            registry->Remove(*this);
        }
    }
    OnDestroyHarvestedInvoker();
    onDestroyed_.Raise();
}

GridItem* BaseTree::Item() const {
    return _gridItem.Get();
}

void BaseTree::SearchDog() {
    if (isBusy || type == ObjectType::None) {
        return;
    }
    engine::Log::Info("SearchDog Tap");
    if (DogsManager* dogs = DogsManager::Instance()) {
        dogs->SearchDog(*this);
    }
}

void BaseTree::Cooldawn(std::function<void()> onDone) {
    // Kept in the member because both waits capture only this; Spawn collects it from here.
    callback = std::move(onDone);
    if (Services::IWorkBar* bar = _bar.Get()) {
        bar->StartCooldawn(engine::Color::white(), 0.0f, timeCooldown, [this] { Spawn(); });
    } else {
        // A tree without a bar still takes its time.
        Invoke([this] { Spawn(); }, timeCooldown);
    }
}

void BaseTree::Spawn() {
    OnBeforeHarvestInvoker();
    // The exchange empties the member before the call, so the callback runs once and one stored
    // during the call isn't wiped afterwards.
    if (std::function<void()> done = std::exchange(callback, nullptr)) {
        done();
    }
    isBusy = false;
    const GridItem* item = Item();
    Services::IMapFacade* map = Services::MapFacade::Installed();
    // Checked only after the callback and the busy flag, so the dog and the tree are released even
    // when nothing can be placed.
    if (item == nullptr || map == nullptr || type == ObjectType::None) {
        return;
    }
    const SaveSystem::ObjectData product(type, ObjectSort::None, level);
    const SpawnPrefs prefs(product, SpawnPositionMode::WorldPosition, false, SpawnFromMode::DogGot,
                           SpawnMoveMode::Default, {});
    // Without room the map shows its tip and nothing was harvested.
    if (map->InstantiateAreaItemOnPosition(product, item->RootPosition(), true, false, &prefs)) {
        OnHarvest();
    }
}

void BaseTree::OnHarvest() {
    Services::TreeEvents::RaiseHarvest(SaveSystem::ObjectData(type, ObjectSort::None, level));
    OnHarvestInvoker();
}

void BaseTree::OnBeforeHarvestInvoker() {
    if (GridItem* item = Item()) {
        DynamicEventsCover::OnBeforeHarvestInvoker(*item);
    }
}

void BaseTree::OnHarvestInvoker() {
    if (GridItem* item = Item()) {
        DynamicEventsCover::OnHarvestInvoker(*item);
    }
}

void BaseTree::OnDestroyHarvestedInvoker() {
    if (GridItem* item = Item()) {
        DynamicEventsCover::OnDestroyHarvestedInvoker(*item);
    }
}

}  // namespace MetaWorld
