/*
 * Hands a randomly picked clip name to AudioController on each enable, so re-enabling replays.
 */
#include "foundation/audio/single_sfx.h"

#include "foundation/audio/audio_controller.h"
#include "foundation/kit/y_extensions.h"

namespace Audio {

void SingleSfx::OnEnable() {
    AudioController::PlaySound(Zeth::YExtensions::RandomOne(clips), StreamGroup::FX, 1.0f, false, 1.0f);
}

}  // namespace Audio
