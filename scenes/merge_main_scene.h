#pragma once

namespace scenes {

// The sorting layers of the game, back to front.
void SetSortingLayers();

// "MergeMainScene": the farm: its cells (from the map "Maps/MergeMainScene"), the tutorial's darkness
// overlay, the pool of merge effects, the map camera (MetaCamera over a virtual camera confined to
// the map, showing the whole map at start), the grid manager over the cells, the map facade with its room
// checks, which restores the saved items at start and saves the game, the merge controller, and the
// first launch's starter items.
void BuildMergeMainScene();

// Throws std::runtime_error, one line naming the asset and what is wrong, when the farm's own data
// (its map "Maps/MergeMainScene" and the warehouse database) is missing or unreadable: checked before
// the game starts, since the farm cannot run without it.
void CheckMergeMainSceneData();

}  // namespace scenes
