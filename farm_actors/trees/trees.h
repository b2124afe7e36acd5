#pragma once

#include "farm_map/items/grid_item.h"

namespace MetaWorld::Trees {

// The map items that carry a tree's harvest (BaseTree) beside them.
class FruitTree final : public GridItem {};
class OakTree final : public GridItem {};

}  // namespace MetaWorld::Trees
