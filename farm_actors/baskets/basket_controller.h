#pragma once

#include <memory>

#include "farm_map/items/container_grid_item.h"

namespace MetaWorld {

// A basket of animals on the farm. A tap does not open it; a merge of baskets lets their animals
// out. It saves a fresh record of its cell, identity and contents.
class BasketController final : public ClosedContainerGridItem {
  public:
    // A basket without its record logs "Basket is empty!" and saves the plain item record, so that
    // one broken basket cannot stop the whole save.
    std::shared_ptr<SaveSystem::ISaveData> ObjectState() override;
};

}  // namespace MetaWorld
