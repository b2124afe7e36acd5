// Tests reach anything.
#include "engine/ui/detail/ui_part.h"
#include "app/options.h"
