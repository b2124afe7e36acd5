#pragma once

namespace app {

class ScriptRunner;

// The script topics of the chests a won level gives the farm:
//
// | step                | what it does                                                            |
// |---------------------|-------------------------------------------------------------------------|
// | print cards         | `card I TYPE LEVEL PRICE STATE` for each of the reward page's six cards |
// |                     | (STATE `empty`, `hidden`, `down` until turned, `open` to pick,          |
// |                     | `too-dear` while the crystals do not cover it, `picked`), then          |
// |                     | `cards selected S/M price P continue shown|hidden`                      |
// | print chests        | `chests N`, the pending chest records, then `chest I ENTRIES` for each  |
// |                     | in order, its entries as stored                                         |
// | fill-farm FREE      | puts decorations on the farm's free cells, in the map's order of cells, |
// |                     | until FREE of them are left (a test's full farm)                        |
//
// `print cards` fails without a reward page in the scene; `print chests` works in any scene.
void AddChestSteps(ScriptRunner& runner);

}  // namespace app
