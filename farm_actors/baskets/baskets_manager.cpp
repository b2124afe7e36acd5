#include "farm_actors/baskets/baskets_manager.h"

#include "farm_map/save/area_item_data.h"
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
        auto basket = std::make_shared<SaveSystem::ContainerItemData>();
        basket->itemType = ObjectType::Basket;
        basket->itemSort = ObjectSort::None;
        for (const auto& item : listed->items) {
            if (item != nullptr) {
                basket->items.push_back(std::make_shared<SaveSystem::AreaItemData>(
                    item->itemType, SaveSystem::Vector2Int{0, 0}, item->level));
            }
        }
        (void)map->InstantiateAreaItemInScreenCenter(basket, true, nullptr);
    }
}

}  // namespace MetaWorld
