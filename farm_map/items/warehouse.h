#pragma once

#include "farm_map/items/grid_item.h"

namespace MetaWorld {

// A warehouse building on the map: it keeps the warehouse capacities in step with itself. A restored
// one changes nothing (the capacities already count it), a merged one adds its level through the
// merge, any other new one adds its level, and its end takes its level off. Without the warehouse
// store nothing changes.
class Warehouse : public GridItem {
  public:
    void OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs) override;
    void SelfDestroy() override;
};

class CoinWarehouse final : public Warehouse {};
class WoodWarehouse final : public Warehouse {};

}  // namespace MetaWorld
