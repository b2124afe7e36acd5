#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/testing/gestures.h"
#include "engine/time/clock.h"

namespace engine {
class HeadlessRenderBackend;
class InputSystem;
}  // namespace engine

namespace engine::test {

struct TestWorldOptions {
    std::uint32_t seed = 12345;  // the uniform ranges and the secure source
    LocalDateTime clockStart = MakeLocalDateTime(2026, 1, 15, 12, 0, 0);  // the wall clock, standing still
    double frameTime = 1.0 / 60.0;                                        // s per frame, real and unscaled
    std::filesystem::path dataRoot;  // data assets; empty: the repository's
    int screenWidth = 1080;          // pixels; a portrait phone
    int screenHeight = 1920;         // pixels
};

// A fresh world for one test: a temporary data folder (removed afterwards), a fixed wall clock,
// seeded random sources, headless mode and a log capture. Frames are stepped by hand.
class TestWorld {
  public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    [[nodiscard]] World& world() { return *world_; }
    [[nodiscard]] FixedClock& clock() { return *clock_; }
    [[nodiscard]] LogCapture& log() { return log_; }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return folder_; }
    // Feed it touches, mouse and keys; they take effect at the next frame's input step.
    [[nodiscard]] InputSystem& input() { return *input_; }
    // The last frame's draw list, in drawing order.
    [[nodiscard]] HeadlessRenderBackend& renderBackend() { return *renderBackend_; }
    // Simulated taps, double taps, drags and pinches that step the frames they last.
    [[nodiscard]] Gestures gestures() { return Gestures(*this); }
    [[nodiscard]] double frameTime() const { return options_.frameTime; }
    void SetFrameTime(double seconds) { options_.frameTime = seconds; }

    // Runs whole frames of the current frame time, or of `frameTime` when given.
    void Step(int frames = 1, std::optional<double> frameTime = std::nullopt);
    // Runs frames until at least this much real time has passed.
    void RunFor(double seconds);
    // Runs frames until the condition holds (tested before each frame). False when it still does
    // not hold after `maxFrames` frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1000);
    // Loads the scene through SceneManager as the game does and runs until it is loaded.
    [[nodiscard]] bool LoadScene(std::string_view name, int maxFrames = 10);

    // Ends the run as the app does (OnApplicationQuit, preferences saved).
    void Quit() { world_->Quit(); }
    // Quits, destroys the world and makes a new one on the same data folder, as a restart of the
    // game would: same seed, the wall clock going on from where it stood.
    void Restart();

  private:
    void MakeWorld(LocalDateTime clockStart);

    TestWorldOptions options_;
    std::filesystem::path folder_;
    LogCapture log_;
    FixedClock* clock_ = nullptr;
    std::unique_ptr<World> world_;
    InputSystem* input_ = nullptr;
    HeadlessRenderBackend* renderBackend_ = nullptr;
};

// While it lives, atomic file writes stop after `bytes` bytes and fail, as on a full disk.
class ScopedWriteFailure {
  public:
    explicit ScopedWriteFailure(std::size_t bytes);
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;
};

}  // namespace engine::test
