#pragma once

#include "farm_map/items/container_grid_item.h"
#include "farm_map/items/container_probability_counts_grid_item.h"

namespace MetaWorld {

// Containers that do nothing of their own; they name what a template is. Boxes and stars draw how
// many items a tap releases, then each item; star boxes and fruit release everything at a tap.
class Box final : public ContainerProbabilityCountsGridItem {};
class Star final : public ContainerProbabilityCountsGridItem {};
class StarBoxContainer final : public ContainerGridItem {};
class FruitController final : public ContainerGridItem {};

}  // namespace MetaWorld
