/*
 * Completes, pauses and resumes the audio sequences that AudioState keeps in a running and a
 * paused list per group. The overloads without a group repeat the work for each of
 * AudioController's groups. Pausing leaves a sequence in the running list as well; the paused list
 * only remembers which ones a resume has to play.
 */
#include "foundation/audio/tweens_management.h"

#include <algorithm>

#include "foundation/audio/audio_controller.h"
#include "foundation/audio/detail/audio_state.h"

namespace Audio {

std::vector<engine::Sequence>& TweensManagement::GetTweenContainer(StreamGroup group, bool paused) {
    return detail::AudioState::Current().Tweens(group, paused);
}

void TweensManagement::ReleaseTweens() {
    for (StreamGroup group : AudioController::AvailableGroups()) {
        ReleaseTweens(group);
    }
}

void TweensManagement::ReleaseTweens(StreamGroup group) {
    // A copy: each sequence takes itself off the list as it dies.
    const std::vector<engine::Sequence> running = GetTweenContainer(group);
    for (engine::Sequence sequence : running) {
        sequence.Kill(true);
    }
    GetTweenContainer(group).clear();
}

void TweensManagement::PauseTweens(bool pause) {
    for (StreamGroup group : AudioController::AvailableGroups()) {
        PauseTweens(pause, group);
    }
}

void TweensManagement::PauseTweens(bool pause, StreamGroup group) {
    std::vector<engine::Sequence>& paused = GetTweenContainer(group, true);
    if (pause) {
        // Sequences that are not playing are left out, so a resume does not start them.
        for (const engine::Sequence& sequence : GetPlayingTweens(group)) {
            // A second pause before a resume must not list a sequence twice.
            if (std::ranges::find(paused, sequence) == paused.end()) {
                paused.push_back(sequence);
            }
        }
    }
    // Walks a copy, because the list may change as its sequences are paused or played.
    for (engine::Sequence sequence : std::vector<engine::Sequence>(paused)) {
        if (pause) {
            sequence.Pause();
        } else {
            sequence.Play();
        }
    }
    if (!pause) {
        GetTweenContainer(group, true).clear();
    }
}

std::vector<engine::Sequence> TweensManagement::GetPlayingTweens(StreamGroup group) {
    std::vector<engine::Sequence> playing;
    for (const engine::Sequence& sequence : GetTweenContainer(group)) {
        if (sequence.IsPlaying()) {
            playing.push_back(sequence);
        }
    }
    return playing;
}

}  // namespace Audio
