#include "scenes/loader_scene.h"
#include "guidance/tutorial/tutorial_step.h"
#include "app/options.h"
