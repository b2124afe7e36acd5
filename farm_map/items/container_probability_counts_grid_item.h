#pragma once

#include <memory>
#include <vector>

#include "farm_map/items/container_probability_grid_item.h"

namespace MetaWorld {

// Several items per use: first how many (a row drawn from probabilityCounts2), then each of them by
// percentage; all of them find room together or none is released (boxes, stars).
class ContainerProbabilityCountsGridItem : public ContainerProbabilityGridItem {
  public:
    void SetProbabilityCounts(std::vector<ProbabilityCounts> rows) { probabilityCounts2 = std::move(rows); }
    bool SpawnContainerData() override;

  private:
    std::vector<ProbabilityCounts> probabilityCounts2;
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> spawnItems;  // drawn for the current use
};

}  // namespace MetaWorld
