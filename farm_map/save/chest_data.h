#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/area_item_data.h"

namespace SaveSystem {

// A chest's kind, contents and cell. No save list holds it.
class ChestData {
  public:
    ChestData() = default;
    ChestData(MetaWorld::ObjectType type, std::vector<std::shared_ptr<AreaItemData>> items, Vector2Int cell)
        : ItemType(type), Items(std::move(items)), CellPosition{cell.x, cell.y} {}

    [[nodiscard]] Vector2Int CellPosition2Int() const;

    MetaWorld::ObjectType ItemType = MetaWorld::ObjectType{};
    std::vector<std::shared_ptr<AreaItemData>> Items;
    std::vector<std::int32_t> CellPosition{0, 0};
};

}  // namespace SaveSystem
