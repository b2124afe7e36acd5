// Below engine/ui, so its helpers are in reach.
#include "engine/ui/detail/ui_part.h"
#include "detail/not_beside_me.h"
#include "../detail/ui_walk.h"
