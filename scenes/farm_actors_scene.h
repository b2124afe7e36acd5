#pragma once

namespace MetaWorld {
class WorldTilemapMeta;
}

namespace scenes {

// The farm actors of "MergeMainScene": a path node on every cell of the map (walkable where the cell
// takes items) with the grid that places them, the registry of the dogs' work targets, the dogs'
// registry and search cycle, the dog houses' registry and their sleep countdown.
void AddFarmActors(MetaWorld::WorldTilemapMeta& map);

}  // namespace scenes
