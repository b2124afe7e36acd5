#include "scenes/loader_scene.h"

namespace scenes {

void BuildLoaderScene() {}

}  // namespace scenes
