#pragma once
// Nothing of the game: a foundation header is a layer up.
#include <vector>

#include "engine/core/ref.h"
#include "foundation/timers/timer.h"
// #include "app/options.h" is only a comment
