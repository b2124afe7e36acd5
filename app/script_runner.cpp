/*
 * Parses a text script line by line and drives a game world with it. Run trims and numbers the
 * lines and hands each to RunLine, which splits it into words and calls the function that a table
 * holds under the first word. The steps defined here pass game time through RunFrames, gestures
 * included, so a quit or an answer from the stop check takes hold between frames. A failure
 * travels back as false with a reason in `error`, to which Run adds the script's name and the line
 * number.
 */
#include "app/script_runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/scenes/scene_manager.h"
#include "engine/serial/json_text.h"
#include "engine/storage/atomic_file.h"

namespace app {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();  // seconds: each step bounds its own

// Splits at runs of spaces and tabs, so no word is ever empty and a word cannot hold a space:
// there is no quoting. A blank line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Strips the carriage return as well, so that a script with Windows line ends works: Words does
// not split at it, and `quit` would otherwise be looked up with the return still attached. The
// result is a view into the argument and lives no longer than its text.
std::string_view Trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Checked before a gesture that starts from world points, so that a scene without a main camera
// fails the step with a reason.
bool NeedsMainCamera(std::string& error) {
    if (engine::Camera::main() == nullptr) {
        error = "no main camera in the scene '" + engine::SceneManager::GetActiveSceneName() +
                "' to place world points on the screen";
        return false;
    }
    return true;
}

// Needs exactly as many words as `into` has places. Numbers are stored as they are read, so when a
// later word is bad the earlier places have already changed: use `into` only after true.
template <class Number>
bool ParseAll(ScriptRunner::Args args, std::span<Number> into, std::string_view usage, std::string& error,
              Number limit) {
    (void)limit;  // whole numbers are bounded by their type
    if (args.size() != into.size()) {
        error = "usage: " + std::string(usage);
        return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        Number value{};
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // For floating types from_chars also reads "inf" and "nan" as numbers, so these must be
        // turned away separately. A NaN would pass the limit below, since every comparison with it
        // is false.
        bool finite = true;
        if constexpr (std::is_floating_point_v<Number>) {
            finite = std::isfinite(value);
        }
        // from_chars stops at the first character that does not fit: "12x" gives 12 with `end` at
        // the x, so the whole word must have been used up.
        if (ec != std::errc() || end != word.data() + word.size() || !finite) {
            error = "'" + engine::Excerpt(word) +
                    (std::is_floating_point_v<Number> ? "' is not a number" : "' is not a whole number") +
                    "; usage: " + std::string(usage);
            return false;
        }
        // With kNoLimit nothing finite exceeds the limit, and the step checks the range with its
        // own message.
        if constexpr (std::is_floating_point_v<Number>) {
            if (std::abs(value) > limit) {
                error = "'" + engine::Excerpt(word) +
                        "' is out of range (at most 1000000 either way); usage: " + std::string(usage);
                return false;
            }
        }
        into[i] = value;
    }
    return true;
}

}  // namespace

// The world, the input system and the stream are kept as pointers, so they must outlive the
// runner.
ScriptRunner::ScriptRunner(engine::World& world, engine::InputSystem& input, std::ostream& out)
    : world_(&world), input_(&input), out_(&out) {
    AddBuiltInSteps();
}

void ScriptRunner::SetStep(std::string name, Step step) {
    steps_[std::move(name)] = std::move(step);
}

void ScriptRunner::SetPrintTopic(std::string topic, PrintTopic print) {
    topics_[std::move(topic)] = std::move(print);
}

bool ScriptRunner::hasQuit() const {
    return world_->hasQuit();
}

// The quit and the stop check are looked at before each frame, so a frame once begun is finished.
// After a quit, or for a count of 0, no frame runs.
void ScriptRunner::RunFrames(int frames) {
    for (int i = 0; i < frames && !hasQuit() && StopReason() == nullptr; ++i) {
        // A frame stepper takes the place of the whole frame, the handling of a quit request below
        // included.
        if (frameStepper_) {
            frameStepper_();
            continue;
        }
        world_->Step(kFrameTime);
        // A request alone does not make hasQuit true here; carrying it out is what ends the loop
        // and makes RunLine refuse later steps.
        if (world_->quitRequested()) {
            world_->Quit();
        }
    }
}

// The player calls back into this runner for its frames, so it must not outlive it.
engine::GesturePlayer ScriptRunner::gestures() {
    return engine::GesturePlayer(*input_, kFrameTime, [this](int frames) { RunFrames(frames); });
}

// Puts back a name that Words split: `key left shift` arrives as two words and becomes "left
// shift". Several spaces in the script come back as one.
std::string ScriptRunner::Joined(Args args) {
    std::string joined;
    for (const std::string& word : args) {
        joined += (joined.empty() ? "" : " ") + word;
    }
    return joined;
}

bool ScriptRunner::ParseNumbers(Args args, std::span<float> into, std::string_view usage, std::string& error,
                                float limit) {
    return ParseAll(args, into, usage, error, limit);
}

bool ScriptRunner::ParseWholeNumbers(Args args, std::span<int> into, std::string_view usage,
                                     std::string& error) {
    return ParseAll(args, into, usage, error, 0);
}

bool ScriptRunner::TapWorld(engine::Vector3 point, bool twice, std::string& error) {
    if (!NeedsMainCamera(error)) {
        return false;
    }
    if (twice) {
        gestures().DoubleTapWorld(point);
    } else {
        gestures().TapWorld(point);
    }
    return true;
}

// The time is checked here and not only in the `drag` step, so that other steps calling this
// method keep the same bounds.
bool ScriptRunner::DragWorld(engine::Vector3 from, engine::Vector3 to, float seconds, std::string& error) {
    if (seconds < 0.0f) {
        error = "a drag cannot last a negative time";
        return false;
    }
    if (seconds > kLongestGesture) {
        error = "a drag cannot last longer than an hour of game time (3600 s)";
        return false;
    }
    if (!NeedsMainCamera(error)) {
        return false;
    }
    gestures().DragWorld(from, to, seconds);
    return true;
}

// The functions capture this runner and act on its world, input and tables whenever they are
// called, so they must not outlive it.
void ScriptRunner::AddBuiltInSteps() {
    SetStep("frames", [this](Args args, std::string& error) {
        int frames = -1;
        if (args.size() == 1) {
            const std::string& word = args[0];
            const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), frames);
            // "12x" leaves 12 in `frames`, so it is set back to -1 to fail the range check below.
            // A number too large for an int leaves the -1 as it was.
            if (ec != std::errc() || end != word.data() + word.size()) {
                frames = -1;
            }
        }
        if (frames < 0 || frames > kMostFrames) {
            error = "usage: frames N (a whole number of frames, from 0 to a day's 5184000)";
            return false;
        }
        RunFrames(frames);
        return true;
    });
    // `wait 0.5` runs 30 frames. `wait 0.1` runs 6: the nearest float is slightly above 0.1 and
    // gives about 6.00000009 frames, which would round up to 7 without the 1e-6 taken off first.
    SetStep("wait", [this](Args args, std::string& error) {
        float seconds = 0.0f;
        if (!ParseNumbers(args, {&seconds, 1}, "wait SECONDS", error, kNoLimit)) {
            return false;
        }
        if (seconds < 0.0f) {
            error = "cannot wait a negative time";
            return false;
        }
        // Must come before the conversion to int below, which is undefined for a value that does
        // not fit. A day gives 5184000 frames, well within an int.
        if (seconds > kLongestStep) {
            error = "cannot wait longer than a day of game time (86400 s)";
            return false;
        }
        // Rounded up, so that at least that much game time passes; float error just over a whole number of
        // frames does not add one.
        RunFrames(static_cast<int>(std::ceil(static_cast<double>(seconds) / kFrameTime - 1e-6)));
        return true;
    });
    // One body serves both names; each function keeps its own copy of `twice`.
    for (const bool twice : {false, true}) {
        SetStep(twice ? "doubletap" : "tap", [this, twice](Args args, std::string& error) {
            float p[2];
            return ParseNumbers(args, p, twice ? "doubletap X Y" : "tap X Y", error) &&
                   TapWorld({p[0], p[1], 0.0f}, twice, error);
        });
    }
    SetStep("drag", [this](Args args, std::string& error) {
        constexpr const char* kUsage = "drag X1 Y1 X2 Y2 SECONDS";
        // The count is checked before the words are divided, because first(4) and last(1) need a
        // span that is long enough.
        if (args.size() != 5) {
            error = std::string("usage: ") + kUsage;
            return false;
        }
        float p[5];
        // The coordinates keep the default bound of a million units, while the seconds are parsed
        // without one, so that a long drag gets DragWorld's message about time.
        return ParseNumbers(args.first(4), std::span(p, 4), kUsage, error) &&
               ParseNumbers(args.last(1), std::span(p + 4, 1), kUsage, error, kNoLimit) &&
               DragWorld({p[0], p[1], 0.0f}, {p[2], p[3], 0.0f}, p[4], error);
    });
    SetStep("pinch", [this](Args args, std::string& error) {
        constexpr const char* kUsage = "pinch X Y DISTANCE1 DISTANCE2 SECONDS";
        if (args.size() != 5) {
            error = std::string("usage: ") + kUsage;
            return false;
        }
        float p[5];
        if (!ParseNumbers(args.first(4), std::span(p, 4), kUsage, error) ||
            !ParseNumbers(args.last(1), std::span(p + 4, 1), kUsage, error, kNoLimit)) {
            return false;
        }
        // p[2] and p[3] are the distances at the start and the end, p[4] the seconds.
        if (p[2] <= 0.0f || p[3] <= 0.0f || p[4] < 0.0f) {
            error = "a pinch needs fingers apart (distances above 0) and a time of 0 or more";
            return false;
        }
        if (p[4] > kLongestGesture) {
            error = "a pinch cannot last longer than an hour of game time (3600 s)";
            return false;
        }
        // Comes before ToScreen, which places the world point on the screen.
        if (!NeedsMainCamera(error)) {
            return false;
        }
        // The fingers stay where they went down on the screen, as the map zooms under them.
        gestures().Pinch(engine::GesturePlayer::ToScreen({p[0], p[1], 0.0f}), p[2], p[3], p[4]);
        return true;
    });
    SetStep("key", [this](Args args, std::string& error) {
        const std::string name = Joined(args);
        const auto key = engine::KeyCodeFromName(name);
        if (!key) {
            error = name.empty() ? "usage: key NAME (a, 1, f1, space, escape, left shift, up...)"
                                 : "unknown key '" + engine::Excerpt(name) + "'";
            return false;
        }
        // Press and release each get a frame of their own, so the game can see the key held and
        // then let go. The release is sent even when the frames stopped early.
        input_->KeyDown(*key);
        RunFrames(1);
        input_->KeyUp(*key);
        RunFrames(1);
        return true;
    });
    SetStep("focus", [this](Args args, std::string& error) {
        if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained")) {
            error = "usage: focus lost | focus gained";
            return false;
        }
        // Runs no frame itself: follow it with `frames` or `wait` if the game needs time to react.
        world_->SetApplicationFocus(args[0] == "gained");
        return true;
    });
    SetStep("quit", [this](Args args, std::string& error) {
        if (!args.empty()) {
            error = "usage: quit";
            return false;
        }
        world_->Quit();
        return true;
    });
    // A stand-by that fails whatever its arguments; SetStep with the same name replaces it.
    SetStep("screenshot", [](Args, std::string& error) {
        error = "screenshots need the game built with SDL2";
        return false;
    });
    SetStep("print", [this](Args args, std::string& error) {
        // A wrong number of words and an unknown topic both end as topics_.end(), and the message
        // tells them apart by the count.
        const auto topic = args.size() == 1 ? topics_.find(args[0]) : topics_.end();
        if (topic == topics_.end()) {
            std::string known;
            for (const auto& [name, print] : topics_) {
                known += (known.empty() ? "" : ", ") + name;
            }
            error = (args.size() == 1 ? "unknown print topic '" + engine::Excerpt(args[0]) + "'"
                                      : std::string("usage: print TOPIC")) +
                    " (topics: " + known + ")";
            return false;
        }
        const bool printed = topic->second(*out_, error);
        // Flushed at once, so that the lines are out before the next step, such as a `sleep`
        // during which the process may be killed.
        out_->flush();
        return printed;
    });

    // Frames until what the topic prints holds the text; at most 10 s of frames.
    SetStep("until", [this](Args args, std::string& error) {
        constexpr int kMaxFrames = 600;
        const auto topic = args.size() >= 2 ? topics_.find(args[0]) : topics_.end();
        if (topic == topics_.end()) {
            error = "usage: until TOPIC TEXT (a print topic, and the text its lines must hold)";
            return false;
        }
        std::string wanted;
        // The words are joined with single spaces, so a text with two spaces in a row cannot be
        // matched.
        for (std::size_t i = 1; i < args.size(); ++i) {
            wanted += (i > 1 ? " " : "") + args[i];
        }
        std::string printed;
        // The topic is asked before the first frame, so a text that already shows costs no game
        // time.
        for (int frame = 0; frame <= kMaxFrames && !hasQuit(); ++frame) {
            std::ostringstream lines;
            std::string ignored;
            // The topic prints into a buffer, not to the script's output. A topic that fails
            // counts as not showing the text yet, and its reason is dropped.
            if (topic->second(lines, ignored) && lines.str().find(wanted) != std::string::npos) {
                return true;
            }
            printed = lines.str();
            RunFrames(1);
        }
        // A quit ends the waiting without failing this step; any step after it then fails in
        // RunLine.
        if (hasQuit()) {
            return true;
        }
        error = "'print " + args[0] + "' did not show '" + wanted + "' within " + std::to_string(kMaxFrames) +
                " frames; it printed: " + printed;
        return false;
    });
    // The process stands still, no frame running: a test can kill it at this point of the game.
    SetStep("sleep", [](Args args, std::string& error) {
        double seconds = -1.0;
        if (args.size() == 1) {
            const std::string& word = args[0];
            const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), seconds);
            if (ec != std::errc() || end != word.data() + word.size()) {
                seconds = -1.0;
            }
        }
        // Written as a negation so that NaN fails too. Infinity passes here and is caught by the
        // upper bound below.
        if (!(seconds >= 0.0)) {
            error = "usage: sleep SECONDS (0 or more)";
            return false;
        }
        if (seconds > kLongestStep) {
            error = "cannot sleep longer than a day (86400 s)";
            return false;
        }
        // Real time, unlike `wait`: the world does not advance.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return true;
    });

    SetPrintTopic("scene", [](std::ostream& out, std::string&) {
        out << "scene " << engine::SceneManager::GetActiveSceneName() << '\n';
        return true;
    });
}

// Needs a line with at least one word, since it takes words.front() unchecked; Run skips the blank
// lines.
bool ScriptRunner::RunLine(std::string_view line, std::string& error) {
    const std::vector<std::string> words = Words(line);
    const auto step = steps_.find(words.front());
    if (step == steps_.end()) {
        error = "unknown step '" + engine::Excerpt(words.front()) + "'";
        return false;
    }
    // Looked up first, so a misspelt step after a quit is reported as unknown rather than as
    // coming too late.
    if (hasQuit()) {
        error = "the game has quit: no step can come after it";
        return false;
    }
    // The arguments are a view into `words`, which ends with this call: a step that needs them
    // later must copy them.
    return step->second(Args(words).subspan(1), error);
}

bool ScriptRunner::Run(std::string_view text, std::string_view name, std::string& error) {
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // Without a newline the rest was the last line, and an empty view ends the loop. A newline
        // at the very end adds no further line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string reason;
        const bool ran = RunLine(line, reason);
        // A step may return true although its frames were cut short, so a stop reason turns that
        // success into a failure. When the step itself failed, its own reason is kept.
        if (const char* stopped = StopReason(); ran && stopped != nullptr) {
            reason = stopped;
        } else if (ran) {
            continue;
        }
        error = std::string(name) + ":" + std::to_string(number) + ": " + reason;
        return false;
    }
    return true;
}

bool ScriptRunner::RunFile(const std::filesystem::path& file, std::string& error) {
    std::string reason;
    const auto text = engine::ReadFile(file, &reason);
    if (!text) {
        error = "cannot read the script " + file.string() + ": " + reason;
        return false;
    }
    return Run(*text, file.string(), error);
}

}  // namespace app
