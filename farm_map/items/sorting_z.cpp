/*
 * Derives an object's z from its item's grid row and rewrites it on each update, keeping x and y.
 */
#include "farm_map/items/sorting_z.h"

#include "engine/core/game_object.h"

namespace MetaWorld {

void ApplyGridRowDepth(engine::Transform& transform, const GridItem* item) {
    if (item == nullptr) {
        return;
    }
    const engine::Vector3 position = transform.position();
    // An item holding row 3 gets z = -3.
    transform.SetPosition({position.x, position.y, -static_cast<float>(item->HoldPosition().gridPosition.y)});
}

void SortingZ::Awake() {
    _gridItem = GetComponentInParent<GridItem>();
}

void SortingZ::Update() {
    ApplyGridRowDepth(gameObject().transform(), _gridItem.Get());
}

}  // namespace MetaWorld
