#pragma once

#include <string>

namespace engine {

// The running game as a program: where it keeps its files, how it was started and how it ends.
// Reads the current world, which lives as long as the run.
class Application {
  public:
    // The persistent data folder, without a trailing '/'; files the game keeps go in it.
    [[nodiscard]] static std::string persistentDataPath();
    // Asks the app to end after the current frame (with OnApplicationQuit and saved preferences).
    static void Quit();
    [[nodiscard]] static bool isQuitRequested();
    // True when the game runs without a window (tests, --headless).
    [[nodiscard]] static bool isHeadless();
    // True when the engine was built for debugging (without NDEBUG); release builds say false.
    [[nodiscard]] static bool isDebugBuild();

    // --- Platform settings the game asks for. They are kept for the game to read back; the desktop
    // loop paces itself at 60 frames per second whatever is asked, and has no sustained mode.
    static constexpr int kDefaultTargetFrameRate = -1;  // the platform's own rate
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // A phone's steady-clock mode that trades peak speed for no thermal throttling.
    [[nodiscard]] static bool sustainedPerformanceMode();
    static void SetSustainedPerformanceMode(bool value);
};

}  // namespace engine
