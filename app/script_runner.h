#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/gesture_player.h"
#include "engine/math/vector3.h"

namespace engine {
class InputSystem;
class World;
}  // namespace engine

namespace app {

// Runs a script of steps on a headless game, one step a line; a line starting with # is a comment.
// Frames run at 60 a second. Steps are rows of a table by name, so the farm and later features add
// theirs (and `print` topics) without touching the runner:
//
// | step                                  | what it does                                            |
// |---------------------------------------|---------------------------------------------------------|
// | frames N                              | runs N frames                                           |
// | wait SECONDS                          | runs the frames that last that long (rounded up)        |
// | tap X Y, doubletap X Y                | a finger taps the world point, through the main camera  |
// | drag X1 Y1 X2 Y2 SECONDS              | a finger drags between world points, for that long      |
// | pinch X Y D1 D2 SECONDS               | two fingers about the world point go from D1 to D2      |
// |                                       | screen pixels apart (apart: zoom in), for that long     |
// | tap-cell, doubletap-cell, drag-cell   | the same on the farm's grid positions (app/farm_steps.h) |
// | scene NAME, level-exit NAME,          | scene changes and the puzzle levels (app/puzzle_steps.h) |
// | tap-board X Y                         |                                                         |
// | key NAME                              | the key goes down for a frame, then up for a frame      |
// | focus lost, focus gained              | the application loses or gains the focus                |
// | quit                                  | the application quits (with its saves); nothing may come after |
// | screenshot FILE                       | writes the last frame as a PNG                          |
// | print TOPIC                           | prints lines about the game: `print scene` prints "scene NAME", |
// |                                       | `print items` the farm's items (app/farm_steps.h),      |
// |                                       | `print level` and `print board` the puzzle level's      |
// |                                       | goals and pieces (app/puzzle_steps.h)                   |
//
// When the game asks to quit during a step, its frames stop there and it quits as by `quit`. When the
// stop check (SetStopCheck) answers, the frames stop there too and the script ends with that reason.
//
// Numbers are bounded to what a step can do: a step runs at most a day of game time (frames, wait), a
// finger's gesture (the drags, pinch) an hour, a sleep a day of real time, and world points lie
// within a million units of the origin.
class ScriptRunner {
  public:
    // The words after the step's name; valid during the call.
    using Args = std::span<const std::string>;
    // False with the reason in `error` when the step fails (the runner adds the file and line).
    using Step = std::function<bool(Args args, std::string& error)>;
    using PrintTopic = std::function<bool(std::ostream& out, std::string& error)>;

    static constexpr double kFrameTime = 1.0 / 60.0;   // s
    static constexpr double kLongestStep = 86400.0;    // s of game time a step may run: a day
    static constexpr double kLongestGesture = 3600.0;  // s a finger may stay down: an hour
    static constexpr int kMostFrames = 5'184'000;      // frames in a day at 60 a second
    static constexpr float kFarthestPoint = 1e6f;      // world units from the origin, either way

    // Prints go to `out`.
    ScriptRunner(engine::World& world, engine::InputSystem& input, std::ostream& out);

    // Adds the step, or replaces the one of that name.
    void SetStep(std::string name, Step step);
    // Adds the topic of `print`, or replaces the one of that name.
    void SetPrintTopic(std::string topic, PrintTopic print);
    // Asked before every frame: a reason to stop the script ("stopped by SIGTERM"), or null to go on.
    void SetStopCheck(std::function<const char*()> check) { stopCheck_ = std::move(check); }
    // What one frame does; by default a step of the world. Tests and fuzzing count frames instead.
    void SetFrameStepper(std::function<void()> step) { frameStepper_ = std::move(step); }

    // Runs every step in order up to the first that fails. False with "NAME:LINE: reason" in `error`
    // then; `name` is how the script is called in messages.
    [[nodiscard]] bool Run(std::string_view text, std::string_view name, std::string& error);
    // The same with the file's contents, named as given.
    [[nodiscard]] bool RunFile(const std::filesystem::path& file, std::string& error);

    // --- For steps
    // Runs frames, fewer when the game asks to quit (it then quits) or the stop check answers.
    void RunFrames(int frames);
    // Gestures that run their frames through RunFrames.
    [[nodiscard]] engine::GesturePlayer gestures();
    // A finger taps (twice with `twice`) or drags between world points through the main camera.
    // False with the reason when there is no main camera or the drag's time is negative or longer
    // than a day.
    [[nodiscard]] bool TapWorld(engine::Vector3 point, bool twice, std::string& error);
    [[nodiscard]] bool DragWorld(engine::Vector3 from, engine::Vector3 to, float seconds, std::string& error);
    [[nodiscard]] bool hasQuit() const;
    [[nodiscard]] engine::World& world() { return *world_; }

    // The words as one, a space between each: names with spaces in them.
    [[nodiscard]] static std::string Joined(Args args);
    // Whole or decimal numbers within `limit` either way (world points by default; a step that takes
    // seconds bounds them itself); false with a message naming the step's usage otherwise.
    [[nodiscard]] static bool ParseNumbers(Args args, std::span<float> into, std::string_view usage,
                                           std::string& error, float limit = kFarthestPoint);
    // The same for whole numbers.
    [[nodiscard]] static bool ParseWholeNumbers(Args args, std::span<int> into, std::string_view usage,
                                                std::string& error);

  private:
    void AddBuiltInSteps();
    [[nodiscard]] bool RunLine(std::string_view line, std::string& error);
    [[nodiscard]] const char* StopReason() const { return stopCheck_ ? stopCheck_() : nullptr; }

    engine::World* world_;
    engine::InputSystem* input_;
    std::ostream* out_;
    std::map<std::string, Step, std::less<>> steps_;
    std::map<std::string, PrintTopic, std::less<>> topics_;
    std::function<const char*()> stopCheck_;
    std::function<void()> frameStepper_;
};

}  // namespace app
