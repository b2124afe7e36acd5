#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/core/per_world.h"

namespace Audio {

// The clips the audio core plays, by lower-case name: those of "Sounds/NonLanguage/" and those of
// the player's language under "Sounds/MultiLanguage/". A clip of the language wins over one of the
// same name outside it.
class LanguageAudio {
  public:
    using SoundMap = std::unordered_map<std::string, engine::AudioClipPtr>;

    static constexpr std::string_view multilanguagePath = "Sounds/MultiLanguage/";
    static constexpr std::string_view nonlanguagePath = "Sounds/NonLanguage/";
    // Logs the loads that yield no clip. Off; for a developer chasing a missing clip.
    static inline engine::PerWorld<bool> debug;

    // Empties both sets, then loads the non-language set and the language set.
    static void Init();
    // Loads every clip of one set (the language set is emptied first and read from the language's
    // folder named now). Deferred: in a delayed call of 0 s on unscaled time.
    static void LoadSounds(bool language, bool deferred = false);
    // Loads one clip from the root of a set, inside `folder` when it is not empty.
    static void LoadSoundByName(std::string_view name, bool language, std::string_view folder = {});
    static void ReleaseLanguageSounds();
    // The clip of that name, whatever its case; null when neither set holds it.
    [[nodiscard]] static engine::AudioClipPtr GetSoundByName(std::string_view name);
    // The preference "CurrentLanguageString", "English" by default.
    [[nodiscard]] static std::string GetLanguageName();
    // root, then folder and "/" when the folder is not empty, then name.
    [[nodiscard]] static std::string GetPath(std::string_view root, std::string_view name,
                                             std::string_view folder);
    // Keeps the clip under its lower-case name, in place of any clip stored under it before.
    static void StoreSound(SoundMap& sounds, std::string_view name, engine::AudioClipPtr clip);
};

}  // namespace Audio
