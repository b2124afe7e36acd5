#pragma once

namespace scenes {

// The sorting layers of the game, back to front.
void SetSortingLayers();

// "MergeMainScene": the farm. For now its cells (from the map "Maps/MergeMainScene"), the tutorial's
// darkness overlay, the pool of merge effects, the camera over the whole map, the grid manager over
// the cells and the map facade with its room checks.
void BuildMergeMainScene();

}  // namespace scenes
