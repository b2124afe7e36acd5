#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

// The baskets the farm starts with. They are placed in the middle of the screen on a first launch
// only: from then on the save holds them (or the animals they let out), and placing them again at
// every start would fill the farm with copies.
class BasketsManager final : public engine::Component {
  public:
    // --- Scene data: each listed container's items become a basket's contents.
    void SetContainers(std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> baskets) {
        containers = std::move(baskets);
    }

  private:
    void Start() override;

    std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> containers;
};

}  // namespace MetaWorld
