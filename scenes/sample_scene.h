#pragma once

namespace scenes {

// "SampleScene": a puzzle level. The puzzle camera (centred on the board when the level starts), the
// game controller, which builds the level that "CurrentLevel" names from its file under
// data/Levels/ (or goes back to the farm when the file is refused), the farm's puzzle verifier,
// which records the level's course, the level's display, booster bar and panels (goal preview,
// settings, booster purchase, lose, win) and the level's tutorial from data/Puzzle/Tutorials.json.
void BuildSampleScene();

// "MainMenu": the puzzle side's menu: a button per level file, a button back to the farm, and with the
// debug switch on a level picker that also opens every booster.
void BuildMainMenuScene();

}  // namespace scenes
