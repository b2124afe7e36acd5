#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/additional_data.h"
#include "farm_map/save/grid_item_meta_data.h"
#include "farm_map/save/object_data.h"

namespace SaveSystem {

// The record of one item standing on map cells.
class AreaItemData : public ObjectData {
  public:
    AreaItemData() = default;
    // Sets the kind, the cell and the level; the sort stays 0.
    AreaItemData(MetaWorld::ObjectType type, Vector2Int cell, std::int32_t level);

    void SetGridPosition(Vector2Int cell) { gridPosition = {cell.x, cell.y}; }
    // The stored cell; a missing coordinate reads 0.
    [[nodiscard]] Vector2Int GridPosition() const;

    std::shared_ptr<ObjectData> Clone() const override { return std::make_shared<AreaItemData>(*this); }
    std::string_view ClassName() const override { return "SaveSystem.AreaItemData"; }
    void Visit(FieldVisitor& visitor) override;

    std::shared_ptr<GridItemMetaData> metaData;       // the kind's history record, shared
    std::vector<std::int32_t> gridPosition{0, 0};     // the main cell (x, y)
    std::shared_ptr<IAdditionalData> additionalData;  // extra state of the kind, or null

  protected:
    void VisitInherited(FieldVisitor& visitor);
};

// An item record no list holds; kept so that files naming it still load.
class DogHouse : public AreaItemData {
  public:
    std::shared_ptr<ObjectData> Clone() const override { return std::make_shared<DogHouse>(*this); }
    std::string_view ClassName() const override { return "SaveSystem.DogHouse"; }
    void Visit(FieldVisitor& visitor) override;
};

}  // namespace SaveSystem
