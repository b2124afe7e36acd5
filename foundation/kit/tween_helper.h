#pragma once

#include "engine/tween/tween.h"

// Kill, pause, play and restart that accept a tween that is missing (an empty handle) or already
// dead, and then do nothing. "Playing" is active and not paused.
class TweenHelper {
  public:
    // Kills an active tween without completing it.
    static void TweenKill(engine::Tween tween);
    static void SequenceKill(engine::Sequence sequence);
    // Pauses an active sequence (a paused one stays paused).
    static void SequencePause(engine::Sequence sequence);
    // Plays an active sequence that is not playing.
    static void SequencePlay(engine::Sequence sequence);
    // Pauses a playing tween.
    static void TweenPause(engine::Tween tween);
    // Plays an active tween that is not playing.
    static void TweenPlay(engine::Tween tween);
    // Restarts a playing tween from the beginning, its start delay included.
    static void TweenRestart(engine::Tween tween);
    // The same; false when the tween was not playing and nothing happened.
    [[nodiscard]] static bool TryTweenRestart(engine::Tween tween);
};
