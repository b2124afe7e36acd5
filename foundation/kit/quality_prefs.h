#pragma once

namespace Zeth::QualitySettings {

// The device's graphics settings as preferences, applied when the game starts.
class QualityPrefs {
  public:
    static constexpr const char* LimitFPS = "user_target_frame_rate";
    static constexpr const char* VSyncCount = "user_vsync_count";
    static constexpr const char* MasterTextureLimit = "user_master_texture_limit";

    // Applies the stored texture limit, vertical sync and frame rate, in that order (0, 1 and 60 when
    // nothing is stored). Run once, after the first scene has loaded.
    static void QualityPrefsInit();

    // Load reads the key (with its default), Save writes it, Set applies the value to the engine.
    [[nodiscard]] static int LoadTargetFrameRatePrefs();
    static void SaveTargetFrameRatePrefs(int targetFrameRate);
    static void SetTargetFrameRate(int targetFrameRate);
    [[nodiscard]] static int LoadVSyncCountPrefs();
    static void SaveVSyncCountPrefs(int value);
    static void SetVSyncCount(int value);
    [[nodiscard]] static int LoadMasterTextureLimitPrefs();
    static void SaveMasterTextureLimitPrefs(int value);
    static void SetMasterTextureLimit(int value);
};

}  // namespace Zeth::QualitySettings
