/*
 * Fills and searches two clip maps in the world's AudioState, one for the player's language and
 * one for everything else. Init and LoadSounds read whole folders, LoadSoundByName adds a single
 * clip, and both paths end in StoreSound, which lowers the key; GetSoundByName lowers its argument
 * in the same way, so lookups ignore case. Clips must be loaded before they are asked for, since a
 * lookup loads nothing.
 */
#include "foundation/audio/language_audio.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/detail/audio_state.h"

namespace Audio {
namespace {

// Each byte is taken as unsigned char because std::tolower is undefined for negative values, which
// a plain char above 127 can be. "Button_01" becomes "button_01".
std::string Lower(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void LoadFolder(LanguageAudio::SoundMap& sounds, const std::string& folder) {
    // Names are unique within a set whatever their case; should two collide, the later path wins.
    for (engine::AudioClipPtr& clip : engine::AudioClips::LoadAll(folder)) {
        // Copied out first, because the clip itself is moved into the map below.
        const std::string name = clip->name();
        if (sounds.contains(Lower(name))) {
            engine::Log::Warning("Two clips named " + name + " in " + folder);
        }
        LanguageAudio::StoreSound(sounds, name, std::move(clip));
    }
}

}  // namespace

void LanguageAudio::Init() {
    detail::AudioState& state = detail::AudioState::Current();
    // LoadSounds empties only the language set, so the other one has to be emptied here.
    state.nonlanguageSounds.clear();
    state.languageSounds.clear();
    LoadSounds(false);
    LoadSounds(true);
}

void LanguageAudio::LoadSounds(bool language, bool deferred) {
    if (deferred) {
        // The language name is read when the call runs, not when it is queued; until then the old
        // clips stay available.
        static_cast<void>(engine::Tweens::DelayedCall(
            0.0f, [language] { LoadSounds(language, false); }, engine::TimeMode::Real));
        return;
    }
    detail::AudioState& state = detail::AudioState::Current();
    if (!language) {
        LoadFolder(state.nonlanguageSounds, std::string(nonlanguagePath));
        return;
    }
    // Clips that the new language lacks would otherwise remain from the previous one.
    state.languageSounds.clear();
    LoadFolder(state.languageSounds, std::string(multilanguagePath) + GetLanguageName() + "/");
}

void LanguageAudio::LoadSoundByName(std::string_view name, bool language, std::string_view folder) {
    detail::AudioState& state = detail::AudioState::Current();
    const std::string root =
        language ? std::string(multilanguagePath) + GetLanguageName() + "/" : std::string(nonlanguagePath);
    // Name "hello" in folder "ui" for English gives "Sounds/MultiLanguage/English/ui/hello".
    const std::string path = GetPath(root, name, folder);
    engine::AudioClipPtr clip = engine::AudioClips::Load(path);
    if (clip == nullptr && *debug) {
        engine::Log::Info(language ? path + "\t\t" + GetLanguageName()
                                   : std::string(name) + "\t\t" + "False");
    }
    // The key is the name alone, so clips of equal name from different folders replace each other.
    StoreSound(language ? state.languageSounds : state.nonlanguageSounds, name, std::move(clip));
}

void LanguageAudio::ReleaseLanguageSounds() {
    detail::AudioState::Current().languageSounds.clear();
}

engine::AudioClipPtr LanguageAudio::GetSoundByName(std::string_view name) {
    const detail::AudioState& state = detail::AudioState::Current();
    const std::string key = Lower(name);
    if (auto it = state.languageSounds.find(key); it != state.languageSounds.end()) {
        return it->second;
    }
    if (auto it = state.nonlanguageSounds.find(key); it != state.nonlanguageSounds.end()) {
        return it->second;
    }
    return nullptr;
}

std::string LanguageAudio::GetLanguageName() {
    return engine::Preferences::GetString("CurrentLanguageString", "English");
}

std::string LanguageAudio::GetPath(std::string_view root, std::string_view name, std::string_view folder) {
    std::string path(root);
    if (!folder.empty()) {
        path += folder;
        path += "/";
    }
    path += name;
    return path;
}

void LanguageAudio::StoreSound(SoundMap& sounds, std::string_view name, engine::AudioClipPtr clip) {
    sounds.insert_or_assign(Lower(name), std::move(clip));
}

}  // namespace Audio
