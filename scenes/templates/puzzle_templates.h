#pragma once

namespace scenes {

// Registers the templates of the puzzle board from the data asset "Puzzle/Pieces" (data/README.md):
//
// | template             | what it is                                                               |
// |----------------------|--------------------------------------------------------------------------|
// | "PuzzleTile"         | a cell of the grid: TileController, the cell's sprite on "Ground" and the |
// |                      | tint of its state over it (the TileController's sRender)                 |
// | "LaunchArrow"        | a launch arrow in the ring: its sprite on "Items", turned to point in    |
// | TCars name           | a piece of that type ("TractorRed", "Cow", "ArrowSwitchDirection"): its  |
// |                      | component on the root, and a child "Skeleton" with the picture (on       |
// |                      | "Items"), the skeletal animation and the piece's animation adapter with  |
// |                      | its tables                                                               |
//
// Only the piece types the game plays have templates; a level placing another is refused. A missing
// or broken asset is logged and the puzzle has no pieces.
void RegisterPuzzleTemplates();

}  // namespace scenes
