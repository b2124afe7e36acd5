#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"

namespace MetaWorld {

class IGridItem;

// The harvest events of the map's producers (trash, trees): what the harvest tasks and the harvest
// tutorial listen to. Each invoker raises its event only when it has listeners.
class DynamicEventsCover {
  public:
    // Before a tree's product comes (trees alone raise it).
    [[nodiscard]] static engine::EventView<IGridItem&> OnBeforeHarvest() { return onBeforeHarvest().View(); }
    // A harvest that released something.
    [[nodiscard]] static engine::EventView<IGridItem&> OnHarvest() { return onHarvest().View(); }
    // A producer cleared by its last harvest, before it goes.
    [[nodiscard]] static engine::EventView<IGridItem&> OnDestroyHarvested() {
        return onDestroyHarvested().View();
    }

    static void OnBeforeHarvestInvoker(IGridItem& item) { RaiseIfHeard(onBeforeHarvest(), item); }
    static void OnHarvestInvoker(IGridItem& item) { RaiseIfHeard(onHarvest(), item); }
    static void OnDestroyHarvestedInvoker(IGridItem& item) { RaiseIfHeard(onDestroyHarvested(), item); }

  private:
    static void RaiseIfHeard(engine::Event<IGridItem&>& event, IGridItem& item) {
        if (event.ListenerCount() > 0) {
            event.Raise(item);
        }
    }
    static engine::Event<IGridItem&>& onBeforeHarvest() {
        static engine::PerWorld<engine::Event<IGridItem&>> event("OnBeforeHarvest");
        return *event;
    }
    static engine::Event<IGridItem&>& onHarvest() {
        static engine::PerWorld<engine::Event<IGridItem&>> event("OnHarvest");
        return *event;
    }
    static engine::Event<IGridItem&>& onDestroyHarvested() {
        static engine::PerWorld<engine::Event<IGridItem&>> event("OnDestroyHarvested");
        return *event;
    }
};

}  // namespace MetaWorld
