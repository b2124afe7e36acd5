// Tools stand beside the game's front end.
#include "app/options.h"
#include "scenes/scene_list.h"
#include "tools/save/save_json.h"
