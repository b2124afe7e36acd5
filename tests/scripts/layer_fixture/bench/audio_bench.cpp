#include "foundation/audio/detail/audio_state.h"
#include "tests/support/test_farm.h"
