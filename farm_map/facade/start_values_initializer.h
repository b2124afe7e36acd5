#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "farm_map/save/container_item_data.h"

namespace MetaWorld {

// The first launch's set-up of the farm: the starter items, each placed on its own cell as a new
// item, and the flags of the first start. The starter items come only when the game has no save:
// deciding by a preference alone would lose them for good when the game ends before its first save,
// and place them twice beside the saved items when the preference is lost. The game is saved once
// the facade has restored the map, so the starter items reach the file at once.
//
// A first launch also empties the warehouses, sets the starting balances and lives, and starts the
// tasks from the first ("task_last_id" -1, no slot records); the shop's
// defaults belong to the shop. A later start rebuilds the warehouse capacities from the saved map, so
// that a capacity written after the last save of the map cannot outlive the buildings it counted.
class StartValuesInitializer final : public engine::Component {
  public:
    static constexpr const char* PrefName = "start_values_initializer";
    static constexpr const char* TaskLastIdPrefName = "task_last_id";

    // --- Scene data: the starter records (kind, sort, level, contents, and the cell in gridPosition).
    void SetStarterItems(std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> items) {
        containerItemData = std::move(items);
    }

    // Whether this start placed the starter items.
    [[nodiscard]] bool PlacedStarterItems() const { return placed_; }

    // The first launch's soft hints, none seen yet: "HintAnimalsSleeping", "HintFirstOpenShop",
    // "HintFirstOpenCatalog" and "HintFirstCollected3Animals" set to 0, and the preferences saved.
    static void CreateHints();

  private:
    void Start() override;

    std::vector<std::shared_ptr<SaveSystem::ContainerItemData>> containerItemData;
    bool placed_ = false;
};

}  // namespace MetaWorld
