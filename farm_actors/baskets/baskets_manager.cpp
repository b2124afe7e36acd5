/*
 * On a first launch, turns each listed container into a new basket item and asks the map to place
 * it in the middle of the screen.
 */
#include "farm_actors/baskets/baskets_manager.h"

#include "farm_map/save/game_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

void BasketsManager::Start() {
    const bool firstLaunch = SaveSystem::SaveSystemAdapter::IsFirstLaunch();
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (!firstLaunch || map == nullptr) {
        return;
    }
    for (const std::shared_ptr<SaveSystem::ContainerItemData>& listed : containers) {
        if (listed == nullptr) {
            continue;
        }
        // Each basket gets its own record, typed as a basket whatever the listed type; only the
        // items come from the listed one.
        auto basket = std::make_shared<SaveSystem::ContainerItemData>();
        basket->itemType = ObjectType::Basket;
        basket->itemSort = ObjectSort::None;
        basket->items = SaveSystem::ContainerItemData::FreshContentsOf(*listed);
        (void)map->InstantiateAreaItemInScreenCenter(basket, true, nullptr);
    }
}

}  // namespace MetaWorld
