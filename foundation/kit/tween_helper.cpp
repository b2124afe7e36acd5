/*
 * Guards tween calls by the state of the handle. Killing needs an active tween; TweenPause and
 * TweenPlay also check that the call would change something, and the kill and play forms for
 * sequences go through the tween ones.
 */
#include "foundation/kit/tween_helper.h"

void TweenHelper::TweenKill(engine::Tween tween) {
    if (tween.IsActive()) {
        tween.Kill();
    }
}

void TweenHelper::SequenceKill(engine::Sequence sequence) {
    TweenKill(sequence);
}

void TweenHelper::SequencePause(engine::Sequence sequence) {
    if (sequence.IsActive()) {
        sequence.Pause();
    }
}

void TweenHelper::SequencePlay(engine::Sequence sequence) {
    TweenPlay(sequence);
}

void TweenHelper::TweenPause(engine::Tween tween) {
    if (tween.IsActive() && tween.IsPlaying()) {
        tween.Pause();
    }
}

void TweenHelper::TweenPlay(engine::Tween tween) {
    if (tween.IsActive() && !tween.IsPlaying()) {
        tween.Play();
    }
}

void TweenHelper::TweenRestart(engine::Tween tween) {
    (void)TryTweenRestart(tween);
}

bool TweenHelper::TryTweenRestart(engine::Tween tween) {
    // A paused tween fails here too, so it is neither rewound nor set going.
    if (!tween.IsActive() || !tween.IsPlaying()) {
        return false;
    }
    tween.Restart(true);
    return true;
}
