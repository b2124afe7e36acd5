#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "farm_map/items/grid_item.h"

namespace MetaWorld {

// Nearer grid rows draw in front: the object's depth becomes minus the grid row its item holds. Left
// alone without an item.
void ApplyGridRowDepth(engine::Transform& transform, const GridItem* item);

// Keeps a map item's picture at the depth of the item's grid row, every frame.
class SortingZ final : public engine::Component {
  private:
    void Awake() override;
    void Update() override;

    engine::Ref<GridItem> _gridItem;  // on this object or its nearest ancestor
};

}  // namespace MetaWorld
