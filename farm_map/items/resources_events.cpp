/*
 * Joins the use events of six item classes into one. While enabled it holds a subscription for
 * each, and Pick passes the item on.
 */
#include "farm_map/items/resources_events.h"

#include "engine/core/per_world.h"
#include "farm_map/items/residue.h"
#include "farm_map/items/resource_grid_item.h"

namespace Merge::MetaGame::Code::ResourcesSystem {

engine::Event<MetaWorld::IGridItem&>& ResourcesEvents::onResourcePick() {
    static engine::PerWorld<engine::Event<MetaWorld::IGridItem&>> event("OnResourcePick");
    return *event;
}

void ResourcesEvents::OnEnable() {
    // A generic lambda, because each event passes its own item type; Pick takes them all as
    // IGridItem.
    auto pick = [this](auto& item) { Pick(item); };
    subscriptions_.push_back(MetaWorld::Seed::OnUse().Subscribe(pick));
    subscriptions_.push_back(MetaWorld::Coin::OnUse().Subscribe(pick));
    subscriptions_.push_back(MetaWorld::Crystal::OnUse().Subscribe(pick));
    subscriptions_.push_back(MetaWorld::Wood::OnUse().Subscribe(pick));
    subscriptions_.push_back(MetaWorld::Heart::OnUse().Subscribe(pick));
    subscriptions_.push_back(MetaWorld::Residue::OnUse().Subscribe(pick));
}

void ResourcesEvents::OnDisable() {
    // OnEnable appends, so entries left here would report each pick twice after the next enable.
    subscriptions_.clear();
}

void ResourcesEvents::Pick(MetaWorld::IGridItem& item) {
    onResourcePick().Raise(item);
    if (onResourcePickUnity_) {
        onResourcePickUnity_(item);
    }
}

}  // namespace Merge::MetaGame::Code::ResourcesSystem
