#include "app/game_run.h"
#include "tools/save/save_json.h"
