#pragma once

#include <memory>

#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

// What a container offers (chests, boxes, trash, baskets): its record with the contents it releases.
class IContainerData {
  public:
    virtual ~IContainerData() = default;
    // The container's own record, not a copy; null when it has none.
    [[nodiscard]] virtual std::shared_ptr<SaveSystem::ContainerItemData> GetContainerItemData() = 0;
};

}  // namespace MetaWorld
