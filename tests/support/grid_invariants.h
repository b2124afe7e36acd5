#pragma once

// The bookkeeping of the map's cells against the grid's registry, checked after any change: every
// occupied cell names a live registered item whose footprint covers it, every registered item that
// stands on the map is named by exactly the cells of its footprint (main cell first, the others as
// its further cells), no two items share a cell, and no cell is left reserved.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/grid/map2d_grid_manager.h"

namespace hayloft::testing {

// One line per broken rule; empty when the map is sound.
inline std::vector<std::string> GridInvariantViolations(const Map2DragNDrop::Map2dGridManager& grid) {
    using MetaWorld::MetaWorldTile;
    std::vector<std::string> violations;
    const auto name = [](const MetaWorldTile* cell) {
        const engine::Vector2Int p = cell->PositionOnTilemap();
        return "cell (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    };

    // The cells each registered item's footprint covers, from its main cell.
    std::map<const MetaWorld::IGridItem*, std::vector<MetaWorldTile*>> footprints;
    std::map<const MetaWorldTile*, const MetaWorld::IGridItem*> coveredBy;
    for (Map2DragNDrop::AreaItemDragNDrop* dragNDrop :
         grid.GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        if (item == nullptr || dragNDrop->gameObject().IsDestroying()) {
            continue;
        }
        const std::string itemName = "'" + item->gameObject().name() + "'";
        MetaWorldTile* main = grid.Matrix()->FindArea(item->HoldPosition().gridPosition, false);
        if (main == nullptr || main->OccupiedItem() != item) {
            violations.push_back(itemName + " is registered but its main cell does not name it");
            continue;
        }
        if (main->IsInQueue() != nullptr) {
            violations.push_back(itemName + "'s main " + name(main) + " is marked as a further cell");
        }
        const std::vector<MetaWorldTile*> footprint = grid.GetQueue(main, dragNDrop->Size(), false, false);
        if (static_cast<int>(footprint.size()) !=
            Map2DragNDrop::Map2dDragNDropCore::GetDragSizeCount(dragNDrop->Size())) {
            violations.push_back(itemName + " stands on an incomplete footprint");
        }
        std::vector<MetaWorldTile*> further(footprint.begin() + 1, footprint.end());
        std::vector<MetaWorldTile*> queue = main->Queue();
        std::sort(further.begin(), further.end());
        std::sort(queue.begin(), queue.end());
        if (further != queue) {
            violations.push_back(itemName + "'s main cell lists other further cells than its footprint");
        }
        for (MetaWorldTile* cell : footprint) {
            if (cell->OccupiedItem() != item) {
                violations.push_back(name(cell) + " of " + itemName + "'s footprint does not name it");
            }
            if (cell != main && cell->IsInQueue() != main) {
                violations.push_back(name(cell) + " of " + itemName + " does not lead to its main cell");
            }
            if (const auto other = coveredBy.find(cell); other != coveredBy.end()) {
                violations.push_back(name(cell) + " lies under two items");
            }
            coveredBy[cell] = item;
        }
        footprints[item] = footprint;
    }

    for (const MetaWorldTile* cell : grid.Areas()) {
        if (cell->IsLocked()) {
            violations.push_back(name(cell) + " is left reserved");
        }
        if (!cell->IsOccupied()) {
            if (cell->OccupiedItem() != nullptr || cell->IsInQueue() != nullptr || cell->HasQueue()) {
                violations.push_back(name(cell) + " is free but still names an item");
            }
            continue;
        }
        const MetaWorld::IGridItem* occupant = cell->OccupiedItem();
        if (occupant == nullptr) {
            violations.push_back(name(cell) + " is held by an item that is gone");
            continue;
        }
        const auto footprint = footprints.find(occupant);
        if (footprint == footprints.end()) {
            violations.push_back(name(cell) + " is held by '" + occupant->gameObject().name() +
                                 "', which the grid does not know");
            continue;
        }
        if (std::find(footprint->second.begin(), footprint->second.end(), cell) == footprint->second.end()) {
            violations.push_back(name(cell) + " is held by '" + occupant->gameObject().name() +
                                 "' outside its footprint");
        }
    }
    return violations;
}

}  // namespace hayloft::testing
