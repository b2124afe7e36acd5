#pragma once

#include "engine/events/event.h"
#include "farm_map/drag/map2d_drag_n_drop.h"
#include "farm_map/items/grid_item.h"

namespace SaveSystem {
class ObjectData;
}

namespace MetaWorld {
class AreaItemFocus;
}

namespace Map2DragNDrop {

// The draggable of a map item: it also forwards the touches to the item's tap hooks, draws the item
// in front while it is held, and keeps the item's focus marker drawn just below it.
//
// | call           | besides the draggable's own step                                            |
// |----------------|-----------------------------------------------------------------------------|
// | OnClick        | drawn in front (only when the touch-down was taken), item OnTap, SingleTapEvent |
// | OnReleaseClick | item OnTapRelease, SingleTapReleaseEvent, static SingleTapRelease           |
// | OnDoubleClick  | normal drawing order, item OnDoubleTap, DoubleTapEvent                      |
// | release        | normal drawing order                                                        |
class AreaItemDragNDrop : public Map2dDragNDrop {
  public:
    static constexpr int SortingOrderOnDragFocus = 6;  // the focus marker is drawn this far below the item

    // --- Touch calls from the map camera
    void OnClick() override;
    void OnReleaseClick() override;
    void OnDoubleClick() override;

    // --- The item
    // The map item on this object or its nearest parent; null without one.
    [[nodiscard]] MetaWorld::GridItem* GridItem() const;
    // The focus marker among the children; null without one.
    [[nodiscard]] MetaWorld::AreaItemFocus* ItemFocus() const;
    // The item, its marker and its contact point, given by the template that made them (the same
    // ones the searches above find), so that waking searches for none of them.
    void SetParts(MetaWorld::GridItem* item, MetaWorld::AreaItemFocus* focus,
                  ::Map2DragNDrop::ContactPoint* contactPoint);
    // The item's merge level; 0 without an item.
    [[nodiscard]] int Level() const;
    // Same kind, sort and level.
    [[nodiscard]] bool EqualsSort(const AreaItemDragNDrop& other) const;
    [[nodiscard]] bool EqualsObjectData(const SaveSystem::ObjectData& objectData) const;

    // --- Drawing order
    // In front while held (onSelect) or back to its cell's order; the marker follows.
    void ItemSpriteRendererSortingOrder(bool onSelect);
    // The marker SortingOrderOnDragFocus below the item.
    void UpdateFocusSortingOrder();

    // --- Events (bound by the template; may have no listener)
    [[nodiscard]] engine::EventView<> SingleTapEvent() { return singleTapEvent_.View(); }
    [[nodiscard]] engine::EventView<> SingleTapReleaseEvent() { return singleTapReleaseEvent_.View(); }
    [[nodiscard]] engine::EventView<> DoubleTapEvent() { return doubleTapEvent_.View(); }
    // After every tap release of a map item: its draggable.
    [[nodiscard]] static engine::EventView<AreaItemDragNDrop&> SingleTapRelease() {
        return singleTapRelease().View();
    }

  protected:
    void Awake() override;
    void OnRelease() override;

  private:
    static engine::Event<AreaItemDragNDrop&>& singleTapRelease();

    mutable engine::Ref<MetaWorld::GridItem> gridItem_;
    // Kept as a component: the marker's header includes this one.
    mutable engine::Ref<MetaWorld::AreaItemFocus> itemFocus_;
    engine::Event<> singleTapEvent_{"SingleTapEvent"};
    engine::Event<> singleTapReleaseEvent_{"SingleTapReleaseEvent"};
    engine::Event<> doubleTapEvent_{"DoubleTapEvent"};
};

}  // namespace Map2DragNDrop
