#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

class MetaWorldTile;

// Where an item rests: the world position and grid position of its main cell.
struct GridHoldPosition {
    engine::Vector2 worldPosition;
    engine::Vector2Int gridPosition;
};

// An item that stands on map cells. Cells keep a Ref to it, so it is a component.
class IGridItem : public engine::Component {
  public:
    [[nodiscard]] virtual GridHoldPosition HoldPosition() const = 0;
    // Set by the cell when the item occupies it.
    virtual void SetHoldPosition(GridHoldPosition position) = 0;
    [[nodiscard]] virtual int Level() const = 0;
    [[nodiscard]] virtual ObjectType ItemType() const = 0;
    [[nodiscard]] virtual ObjectSort ItemSort() const = 0;
    [[nodiscard]] virtual bool IsStatic() const = 0;
    [[nodiscard]] virtual bool Draggable() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    [[nodiscard]] virtual int GetSortingOrder() const = 0;
    // Resets the drawing order to the resting one of its cell.
    virtual void UpdateSortingOrder() = 0;
    virtual void SelfDestroy() = 0;
    virtual void OnOccupyMapArea(MetaWorldTile& metaWorldTile) = 0;
};

}  // namespace MetaWorld
