/*
 * Extends the plain draggable with a map item, passing touches on to the item's hooks and then
 * raising the tap events. Taking a touch draws the item in front, and a release or double tap puts
 * it back, with the focus marker following each change. The item and marker come from SetParts or
 * from a search on first use, and are then cached.
 */
#include "farm_map/drag/area_item_drag_n_drop.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/save/object_data.h"

namespace Map2DragNDrop {

engine::Event<AreaItemDragNDrop&>& AreaItemDragNDrop::singleTapRelease() {
    static engine::PerWorld<engine::Event<AreaItemDragNDrop&>> event("SingleTapRelease");
    return *event;
}

void AreaItemDragNDrop::Awake() {
    Map2dDragNDrop::Awake();
    (void)GridItem();
    (void)ItemFocus();
}

// Searches again whenever the cached reference is empty, so an item attached later is still found.
MetaWorld::GridItem* AreaItemDragNDrop::GridItem() const {
    if (MetaWorld::GridItem* item = gridItem_.Get()) {
        return item;
    }
    gridItem_ = GetComponentInParent<MetaWorld::GridItem>(true);
    return gridItem_.Get();
}

void AreaItemDragNDrop::SetParts(MetaWorld::GridItem* item, MetaWorld::AreaItemFocus* focus,
                                 ::Map2DragNDrop::ContactPoint* contactPoint) {
    gridItem_ = item;
    itemFocus_ = focus;
    SetContactPoint(contactPoint);
}

MetaWorld::AreaItemFocus* AreaItemDragNDrop::ItemFocus() const {
    if (!itemFocus_) {
        itemFocus_ = GetComponentInChildren<MetaWorld::AreaItemFocus>(true);
    }
    return itemFocus_.Get();
}

int AreaItemDragNDrop::Level() const {
    const MetaWorld::GridItem* item = GridItem();
    return item == nullptr ? 0 : item->Level();
}

bool AreaItemDragNDrop::EqualsSort(const AreaItemDragNDrop& other) const {
    const MetaWorld::GridItem* a = GridItem();
    const MetaWorld::GridItem* b = other.GridItem();
    // Two draggables without items are not equal, although both would report level 0.
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return a->ItemType() == b->ItemType() && a->ItemSort() == b->ItemSort() && Level() == other.Level();
}

bool AreaItemDragNDrop::EqualsObjectData(const SaveSystem::ObjectData& objectData) const {
    const MetaWorld::GridItem* item = GridItem();
    return item != nullptr && objectData.itemType == item->ItemType() &&
           objectData.itemSort == item->ItemSort() && objectData.level == Level();
}

void AreaItemDragNDrop::OnClick() {
    OnMouseDownHandler();
    // Only a taken touch-down is ever released, and the release is what draws the item back.
    if (IsTapped()) {
        ItemSpriteRendererSortingOrder(true);
    }
    if (MetaWorld::GridItem* item = GridItem()) {
        item->OnTap();
    }
    // The item's hook and this event run even when the touch-down was refused; only the drawing
    // order depends on it.
    singleTapEvent_.Raise();
}

void AreaItemDragNDrop::OnReleaseClick() {
    // The release comes first, so the item has been dropped or sent home before its tap hook runs.
    // With no touch held this step does nothing, yet the hook and both events still follow.
    ReleaseStep();
    if (MetaWorld::GridItem* item = GridItem()) {
        item->OnTapRelease();
    }
    singleTapReleaseEvent_.Raise();
    singleTapRelease().Raise(*this);
}

void AreaItemDragNDrop::OnDoubleClick() {
    ItemSpriteRendererSortingOrder(false);
    if (MetaWorld::GridItem* item = GridItem()) {
        item->OnDoubleTap();
    }
    doubleTapEvent_.Raise();
}

void AreaItemDragNDrop::OnRelease() {
    Map2dDragNDrop::OnRelease();
    // Listeners of the base release may have merged the item away; one being destroyed keeps its
    // order.
    if (!gameObject().IsDestroying()) {
        ItemSpriteRendererSortingOrder(false);
    }
}

void AreaItemDragNDrop::ItemSpriteRendererSortingOrder(bool onSelect) {
    if (MetaWorld::GridItem* item = GridItem()) {
        if (onSelect) {
            item->SetSelectedSortingOrder();
        } else {
            item->CancelSelectedSortingOrder();
        }
    }
    // Must follow the item's change, because the marker's order is derived from it: an item at
    // order 100 puts its marker at 94.
    UpdateFocusSortingOrder();
}

void AreaItemDragNDrop::UpdateFocusSortingOrder() {
    const MetaWorld::GridItem* item = GridItem();
    MetaWorld::AreaItemFocus* focus = ItemFocus();
    if (item != nullptr && focus != nullptr) {
        focus->FocusRendererSortingOrder(item->GetSortingOrder() - SortingOrderOnDragFocus);
    }
}

}  // namespace Map2DragNDrop
