/*
 * Counts a displayed amount from one number to another with a tween, giving each step as
 * whole-number text to the caller's function and playing a sound at the start. The component holds
 * one tween, stopped by a new count or by disabling.
 */
#include "farm_map/currency/coins_view_scoring.h"

#include <cmath>
#include <string>

#include "engine/tween/tweens.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/sounds_sfx.h"

namespace MetaWorld {

void CoinsViewScoring::Scoring(UpdateView updateViewAction, float startValue, float targetValue, float time,
                               std::function<void()> callback) {
    // Stopped before the function is replaced, so the old count cannot write into the new view.
    _scoringTween.Kill(false);
    _updateViewAction = std::move(updateViewAction);
    (void)Audio::AudioController::PlaySound(Audio::SoundsSfx::FlyCurrencySourceToUI(), Audio::StreamGroup::FX,
                                            1.0f, false, 1.0f);
    _scoringTween =
        engine::Tweens::Float(startValue, targetValue, time,
                              [this](float value) {
                                  if (_updateViewAction) {
                                      // Rounding up shows 12.1 as 13: a count rising to 13 shows
                                      // it before the tween ends, while one falling to 12 shows 12
                                      // only on arrival.
                                      _updateViewAction(std::to_string(static_cast<int>(std::ceil(value))));
                                  }
                              })
            .SetUpdate(true)
            .SetLink(this)
            .OnComplete(std::move(callback));
}

void CoinsViewScoring::OnDisable() {
    _scoringTween.Kill(false);
}

}  // namespace MetaWorld
