#pragma once

#include "farm_map/cells/map_layout.h"

namespace engine {
class GameObject;
}

namespace MetaWorld {

class WorldAreas;
class WorldTilemapMeta;

// Makes the farm's regions and cell locks from the map data: one region per entry of "locks", over
// the cells whose region id it names, each cell with its lock, progress view and cloud cover, the
// region's label, and the registry holding them all.
//
//   "locks": [ {
//       "region": 1,                  region id of the cells ("regions" rows); 0 is the open farm
//       "pointsToUnlock": 10,         Tracks needed to reveal it
//       "currencyToUnlock": 0,        optional second figure
//       "cellPrice": 3,               seed-energy points of each lock; default 1
//       "cells": [ { "at": [x, y], "price": 5 } ],      optional: prices of single locks
//       "groups": [ { "cells": [[x, y], ...],           the first cell holds the main lock
//                     "item": { "type": "Chest", "sort": "None", "level": 1 },
//                     "extra": [ { "type": "Coin", "sort": "None", "level": 1 } ] } ]
//   } ]
// A lock's id is its cell's index. Bad entries are logged and skipped. The locks the save's restore
// will leave open (and whose whole group it leaves open) are built without what a player sees of a
// lock; everything else is built whole.
WorldAreas* BuildRegions(const MapLayout& layout, WorldTilemapMeta& map,
                         engine::GameObject* parent = nullptr);

}  // namespace MetaWorld
