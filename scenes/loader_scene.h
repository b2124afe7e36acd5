#pragma once

namespace scenes {

// "LoaderScene": the first scene of the game. Empty for now.
void BuildLoaderScene();

}  // namespace scenes
