#pragma once

namespace engine {

// Graphics settings the game asks for. They are kept for the game to read back; the desktop
// backends draw every frame they are given, with textures at full size.
class QualitySettings {
  public:
    static constexpr int kDefaultVSyncCount = 1;

    // Frames the display waits between presented frames; 0: no wait.
    [[nodiscard]] static int vSyncCount();
    static void SetVSyncCount(int value);
    // Mipmap levels dropped from every texture: 0 full size, 1 half, 2 a quarter, 3 an eighth.
    [[nodiscard]] static int masterTextureLimit();
    static void SetMasterTextureLimit(int value);
};

}  // namespace engine
