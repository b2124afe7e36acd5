/*
 * Looks up a clip by its lower-cased name and plays it once on the carrier. An idle audio source
 * is reused and a new one added only when none is idle, so overlapping effects don't cut each
 * other off.
 */
#include "foundation/scenes/effect_sound.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace Prototype::SceneLoaderCore::Helpers {

float PlayEffectSound(engine::GameObject& carrier, std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const engine::AudioClipPtr clip = engine::AudioClips::Load("Sounds/NonLanguage/" + lower);
    if (clip == nullptr) {
        return 0.0f;
    }
    engine::AudioSource* source = nullptr;
    for (engine::AudioSource* candidate : carrier.GetComponents<engine::AudioSource>()) {
        if (!candidate->isPlaying()) {
            source = candidate;
            break;
        }
    }
    if (source == nullptr) {
        source = carrier.AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    // Each setting is written again, as a reused source may still hold those of its earlier use.
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetVolume(1.0f);
    source->SetPitch(1.0f);
    source->Play();
    return clip->length();
}

}  // namespace Prototype::SceneLoaderCore::Helpers
