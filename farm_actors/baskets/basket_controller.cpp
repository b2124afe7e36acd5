#include "farm_actors/baskets/basket_controller.h"

#include "engine/platform/log.h"
#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

std::shared_ptr<SaveSystem::ISaveData> BasketController::ObjectState() {
    std::shared_ptr<SaveSystem::ISaveData> own = GridItem::ObjectState();
    const std::shared_ptr<SaveSystem::AreaItemData>& item = ItemData();
    if (containerData == nullptr || item == nullptr) {
        engine::Log::Error("Basket is empty!");
        return own;
    }
    // The item's history stays on the live record and the saved one goes without it; the saved one
    // keeps the guid, as the save tells its items apart by it (baskets without one were lost).
    containerData->metaData = item->metaData;
    auto saved = std::make_shared<SaveSystem::ContainerItemData>();
    saved->gridPosition = item->gridPosition;
    saved->level = item->level;
    saved->itemType = item->itemType;
    saved->itemSort = item->itemSort;
    saved->SetGuid(item->Guid());
    saved->items = containerData->items;
    return saved;
}

}  // namespace MetaWorld
