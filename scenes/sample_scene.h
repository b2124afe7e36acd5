#pragma once

namespace scenes {

// "SampleScene": a puzzle level. The puzzle camera (centred on the board when the level starts), the
// game controller, which builds the level that "CurrentLevel" names from its file under
// data/Levels/ (or goes back to the farm when the file is refused), the farm's puzzle verifier,
// which records the level's course, and the start of the level when its goal preview is asked for.
void BuildSampleScene();

// "MainMenu": the puzzle side's menu, with a button back to the farm.
void BuildMainMenuScene();

}  // namespace scenes
