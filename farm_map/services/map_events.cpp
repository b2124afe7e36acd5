/*
 * Gathers the map's separate events behind one set of subscriptions for the layers above. Each
 * subscribing function attaches the caller's listener to the event's own source, mostly inside a
 * lambda that adapts the argument, and hands back the subscription, so nothing is stored here.
 * Item events arrive as a MapItemInfo copy of kind, sort and level, so listeners need no item
 * classes. The cell count is a direct query through the installed map facade.
 */
#include "farm_map/services/map_events.h"

#include <utility>

#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/items/dynamic_events_cover.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/i_grid_item.h"
#include "farm_map/items/resources_events.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/regions/world_area.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/regions/world_virtual_area.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld::Services {
namespace {

MapItemInfo InfoOf(const IGridItem& item) {
    return {item.ItemType(), item.ItemSort(), item.Level()};
}
// A shop purchase is announced with its save record, so the values come from fields instead of a
// live item.
MapItemInfo InfoOf(const SaveSystem::ObjectData& data) {
    return {data.itemType, data.itemSort, data.level};
}

}  // namespace

engine::Subscription MapEvents::OnMerge(std::function<void(const MergeSystem::MergeInfo&)> listener) {
    return MergeSystem::MergeAdapter::OnMerge().Subscribe(std::move(listener));
}

engine::Subscription MapEvents::OnStoreBuy(ItemListener listener) {
    // The lambda owns the listener, because the event can fire after this call has returned.
    return MapAdapter::OnStoreBuy().Subscribe(
        [listener = std::move(listener)](const SaveSystem::ObjectData& data) { listener(InfoOf(data)); });
}

engine::Subscription MapEvents::OnResourcePick(ItemListener listener) {
    return Merge::MetaGame::Code::ResourcesSystem::ResourcesEvents::OnResourcePick().Subscribe(
        [listener = std::move(listener)](IGridItem& item) { listener(InfoOf(item)); });
}

engine::Subscription MapEvents::OnSpawnContainerData(ItemListener listener) {
    return ContainerGridItem::OnSpawnContainerData().Subscribe(
        [listener = std::move(listener)](ContainerGridItem& item) { listener(InfoOf(item)); });
}

engine::Subscription MapEvents::OnHarvest(ItemListener listener) {
    return DynamicEventsCover::OnHarvest().Subscribe(
        [listener = std::move(listener)](IGridItem& item) { listener(InfoOf(item)); });
}

engine::Subscription MapEvents::OnDestroyHarvested(ItemListener listener) {
    return DynamicEventsCover::OnDestroyHarvested().Subscribe(
        [listener = std::move(listener)](IGridItem& item) { listener(InfoOf(item)); });
}

engine::Subscription MapEvents::OnAddNewDragNDrop(ItemListener listener) {
    return Map2DragNDrop::Map2dGridManager::OnAddNewDragNDrop().Subscribe(
        [listener = std::move(listener)](Map2DragNDrop::Map2dDragNDrop& item) {
            // The event passes the base draggable. When it is not an AreaItemDragNDrop, or holds
            // no grid item, the listener is not called, as there is no kind or level to report.
            const auto* areaItem = dynamic_cast<Map2DragNDrop::AreaItemDragNDrop*>(&item);
            if (const GridItem* gridItem = areaItem != nullptr ? areaItem->GridItem() : nullptr) {
                listener(InfoOf(*gridItem));
            }
        });
}

engine::Subscription MapEvents::OnUnlockRegion(std::function<void()> listener) {
    // Listeners learn that a region was revealed, not which one.
    return WorldArea::OnUnlockRegion().Subscribe(
        [listener = std::move(listener)](WorldArea&) { listener(); });
}

engine::Subscription MapEvents::OnUnlockCell(std::function<void()> listener) {
    return WorldVirtualArea::OnUnlock().Subscribe(
        [listener = std::move(listener)](WorldVirtualArea&) { listener(); });
}

int MapEvents::CountOfUnlockedCells() {
    IMapFacade* facade = MapFacade::Installed();
    // The facade and its regions can each be null, and both cases give 0, so 0 alone does not
    // prove that a farm is running.
    WorldAreas* regions = facade != nullptr ? facade->Regions() : nullptr;
    return regions != nullptr ? regions->CountOfUnlockedAreas() : 0;
}

}  // namespace MetaWorld::Services
