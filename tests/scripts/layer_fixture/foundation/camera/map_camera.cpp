#include "foundation/camera/map_camera.h"

#include "engine/ui/detail/ui_part.h"
#include "foundation/audio/detail/audio_state.h"
#include "../audio/detail/audio_state.h"
#include "foundation/camera/detail/pan.h"
