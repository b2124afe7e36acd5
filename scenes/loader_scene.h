#pragma once

namespace scenes {

// "LoaderScene": the first scene of the game. The scene loader, kept across scene loads with its
// loading canvas (the logo screen and the dynamic screen), which switches to "MergeMainScene" as
// soon as it starts.
void BuildLoaderScene();

}  // namespace scenes
