#pragma once

namespace Audio {

// The player's audio switches and volumes and the language number, kept in the preferences:
// "music_on" and "sounds_on" (1 on, 0 off; default 1), "music_vol" and "sounds_vol" (default 1),
// "CurrentLanguage" (default -1). Read once per run; every change is applied to what sounds now,
// written and saved at once.
class AudioSettings {
  public:
    // Reads the preferences, unless they were read already in this run.
    static void UpdateSettings();

    // --- Reading (the preferences are read first if they were not yet)
    [[nodiscard]] static bool IsMusicEnabled();
    [[nodiscard]] static bool IsSoundsEnabled();
    [[nodiscard]] static float GetMusicVol();
    [[nodiscard]] static float GetSoundsVol();
    [[nodiscard]] static int GetCurrentLang();

    // --- Changing; each returns whether the preferences were saved (a failure is logged)
    static bool EnableMusic(bool on);
    static bool EnableSounds(bool on);
    static bool SetMusicVol(float value);
    static bool SetSoundsVol(float value);
    static bool SetCurrentLang(int value);
    [[nodiscard]] static bool SaveSettings();
};

}  // namespace Audio
