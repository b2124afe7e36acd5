#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld::Services {

// What the farm's trees announce. The farm actors' trees raise it; without trees nothing is raised.
class TreeEvents {
  public:
    // After a tree's product has spawned; the argument is the product's record, for the raise only.
    [[nodiscard]] static engine::EventView<const SaveSystem::ObjectData&> Harvest() {
        return harvest().View();
    }

    static void RaiseHarvest(const SaveSystem::ObjectData& product) { harvest().Raise(product); }

  private:
    static engine::Event<const SaveSystem::ObjectData&>& harvest() {
        static engine::PerWorld<engine::Event<const SaveSystem::ObjectData&>> event("Harvest");
        return *event;
    }
};

}  // namespace MetaWorld::Services
