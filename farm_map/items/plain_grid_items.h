#pragma once

#include "farm_map/items/grid_item.h"

namespace MetaWorld {

// Map items that do nothing of their own; they name what a template is.
class AgriculturalCrop final : public GridItem {};
class FruitTreeSeed final : public GridItem {};
class FruitTreeSprout final : public GridItem {};
class SeedingFruitTree final : public GridItem {};
class WoodenBoxWithParachute final : public GridItem {};

}  // namespace MetaWorld
