#pragma once

namespace app {

class ScriptRunner;

// The script steps of scene changes and of the puzzle levels:
//
// | step                | what it does                                                            |
// |---------------------|-------------------------------------------------------------------------|
// | scene NAME          | switches to the scene as the game does, through the scene loader and    |
// |                     | its loading screen (leaving the farm, the farm is saved first, as before |
// |                     | a puzzle level), and runs frames until the switch is over and a farm it |
// |                     | lands on has its items back; the scene may send the game on (a refused  |
// |                     | level goes back to the farm)                                            |
// | level-exit NAME     | presses the level's exit Restart, MainMenu, Levels or MergeMainScene    |
// |                     | and runs frames as `scene` does                                         |
// | tap-board X Y       | a tap at the centre of the puzzle grid's cell (X, Y), ring included     |
// | print level         | `level N moves M`, then `goal TYPE COUNT` for each goal counter          |
// | print board         | `piece TYPE X Y DIRECTION` for each piece on the board, by cell: rows    |
// |                     | from the top (y), left to right (x), then by type                       |
//
// Without a puzzle level, the puzzle steps fail and say so.
void AddPuzzleSteps(ScriptRunner& runner);

}  // namespace app
