/*
 * Runs short scripts through app::ScriptRunner in a test world and checks what reaches the game,
 * what is printed and which error comes back. A Recorder component on the main camera's object
 * sees the game's side: it counts frames and writes events as text, which the tests compare with
 * literal lists. The runner's own output goes to a string stream, and its errors come back from
 * the fixture's Run, empty on success. Frame counts and events pile up over the scripts of one
 * test unless the test resets them.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Input;

// Writes down, frame by frame, what reaches the game: touches in world points, keys, focus and quit.
class Recorder final : public engine::Component {
  public:
    // In order of arrival, such as "B 1 2" for a touch that begins at world point (1, 2).
    std::vector<std::string> events;
    int frames = 0;
    // The frame in which to ask the game to quit. Update compares it with a count that is at least
    // 1 by then, so -1 means not at all.
    int quitAtFrame = -1;

  private:
    // Runs once a frame, so the count doubles as the measure of how long a step took. The camera
    // is used only when there is a touch, so frames without a main camera pass as long as nothing
    // is touched.
    void Update() override {
        ++frames;
        const engine::Camera* camera = engine::Camera::main();
        for (const engine::Touch& touch : Input::touches()) {
            // The depth of 10 undoes the camera's z of -10 set in SetUp, so the point lies on the
            // plane z = 0, where the scripts' points are.
            const engine::Vector3 at =
                camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 10.0f});
            std::ostringstream line;
            // The phase's number picks its letter, so the string has to follow the order of the
            // enum. Rounding to hundredths drops the float error of the way from world to screen
            // and back, which would otherwise break the text comparison.
            line << "BMSEC"[static_cast<int>(touch.phase)] << " " << std::round(at.x * 100.0f) / 100.0f << " "
                 << std::round(at.y * 100.0f) / 100.0f;
            events.push_back(line.str());
        }
        if (Input::GetKeyDown(engine::KeyCode::Space)) {
            events.push_back("space down");
        }
        if (Input::GetKeyUp(engine::KeyCode::Space)) {
            events.push_back("space up");
        }
        if (frames == quitAtFrame) {
            engine::Application::Quit();
        }
    }
    void OnApplicationFocus(bool hasFocus) override { events.push_back(hasFocus ? "focus" : "no focus"); }
    // Stores a value as well as the event, so that a test can restart the world and see whether
    // quitting saved it.
    void OnApplicationQuit() override {
        events.push_back("quit");
        engine::Preferences::SetInt("quit", 1);
    }
};

class ScriptRunnerTest : public engine::test::WorldTest {
  protected:
    // The tagged camera is what the steps with world points need. One frame is run before the
    // count is reset, so each test counts from 0 with the recorder already running.
    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>();
        recorder_ = cameraObject->AddComponent<Recorder>();
        Step();
        recorder_->frames = 0;
    }

    // Runs the script; the error is empty when it went through.
    std::string Run(std::string_view script) {
        std::string error;
        // A failed run must also give a reason; otherwise its empty error would look like success
        // to the caller.
        if (!runner_.Run(script, "s.txt", error)) {
            EXPECT_FALSE(error.empty());
            return error;
        }
        return {};
    }

    // Declared before runner_, whose initialiser takes it: members are built in the order of their
    // declaration.
    std::ostringstream out_;
    app::ScriptRunner runner_{world(), input(), out_};
    Recorder* recorder_ = nullptr;
};

TEST_F(ScriptRunnerTest, RunsFramesAndWaitsAtSixtyFramesASecondSkippingCommentsAndBlankLines) {
    // At 60 frames a second, wait 0.5 is 30 frames. Wait 0.01 would be 0.6 of a frame and takes a
    // whole one, and frames 0 runs none. The first lines end in \r\n, which must not become part
    // of a word.
    EXPECT_EQ(Run("# warm up\r\nframes 3\r\n\n   \n  # indented comment\nwait 0.5\nwait 0.01\nframes 0\n"),
              "");
    EXPECT_EQ(recorder_->frames, 3 + 30 + 1);
    EXPECT_EQ(Run("wait 1"), "");
    EXPECT_EQ(recorder_->frames, 3 + 30 + 1 + 60);
}

TEST_F(ScriptRunnerTest, PrintsTheScene) {
    engine::SceneManager::RegisterScene("Meadow", [] {});
    // Keeps the camera's object, and the recorder on it, through the change of scene.
    engine::DontDestroyOnLoad(&engine::Camera::main()->gameObject());
    ASSERT_TRUE(LoadScene("Meadow"));
    EXPECT_EQ(Run("print scene"), "");
    EXPECT_EQ(out_.str(), "scene Meadow\n");
}

TEST_F(ScriptRunnerTest, TapsAndDragsAFingerAtWorldPoints) {
    EXPECT_EQ(Run("tap 1 2\ndrag -1 0 2 3 0.05"), "");
    // 0.05 s is 3 frames, so the finger moves a third of the way from (-1, 0) to (2, 3) in each:
    // one unit across and one up. It lifts where the last move left it.
    const std::vector<std::string> expected = {"B 1 2",  "E 1 2",  // the tap
                                               "B -1 0", "M 0 1", "M 1 2",
                                               "M 2 3",  "E 2 3"};  // 3 frames of drag
    EXPECT_EQ(recorder_->events, expected);
    recorder_->events.clear();
    EXPECT_EQ(Run("doubletap 0.5 -0.5"), "");
    EXPECT_EQ(std::count(recorder_->events.begin(), recorder_->events.end(), "B 0.5 -0.5"), 2);
}

TEST_F(ScriptRunnerTest, PressesKeysAndPassesFocusOn) {
    EXPECT_EQ(Run("key space\nfocus lost\nfocus gained"), "");
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"space down", "space up", "no focus", "focus"}));
    // The key takes two frames, one to go down and one to come up; the focus steps take none.
    EXPECT_EQ(recorder_->frames, 2);
}

TEST_F(ScriptRunnerTest, QuitSavesAndNothingMayFollowIt) {
    EXPECT_EQ(Run("frames 2\nquit\nframes 1"), "s.txt:3: the game has quit: no step can come after it");
    EXPECT_EQ(recorder_->events, std::vector<std::string>{"quit"});
    EXPECT_EQ(recorder_->frames, 2);
    // The value is read after a restart to show that it was stored, not just held in memory.
    Restart();
    EXPECT_EQ(engine::Preferences::GetInt("quit", 0), 1);
}

TEST_F(ScriptRunnerTest, TheGameAskingToQuitEndsItsFrames) {
    recorder_->quitAtFrame = 5;
    // A quit asked for by the game is no error: the step stops at frame 5 of 100 and the script
    // still succeeds.
    EXPECT_EQ(Run("frames 100"), "");
    EXPECT_EQ(recorder_->frames, 5);
    EXPECT_EQ(recorder_->events, std::vector<std::string>{"quit"});
    EXPECT_TRUE(runner_.hasQuit());
}

TEST_F(ScriptRunnerTest, AFailingStepIsNamedByItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\n# fine so far\ntapp 1 2", "s.txt:3: unknown step 'tapp'"},
        {"frames -1", "s.txt:1: usage: frames N (a whole number of frames, from 0 to a day's 5184000)"},
        {"frames 2.5", "s.txt:1: usage: frames N (a whole number of frames, from 0 to a day's 5184000)"},
        {"wait -1", "s.txt:1: cannot wait a negative time"},
        {"wait", "s.txt:1: usage: wait SECONDS"},
        {"tap 1", "s.txt:1: usage: tap X Y"},
        {"tap 1 y", "s.txt:1: 'y' is not a number; usage: tap X Y"},
        {"drag 0 0 1 1 -2", "s.txt:1: a drag cannot last a negative time"},
        {"key", "s.txt:1: usage: key NAME (a, 1, f1, space, escape, left shift, up...)"},
        {"key left meta", "s.txt:1: unknown key 'left meta'"},
        {"focus maybe", "s.txt:1: usage: focus lost | focus gained"},
        {"quit now", "s.txt:1: usage: quit"},
        {"print weather", "s.txt:1: unknown print topic 'weather' (topics: scene)"},
        {"print", "s.txt:1: usage: print TOPIC (topics: scene)"},
        {"screenshot a.png", "s.txt:1: screenshots need the game built with SDL2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), c.error) << c.script;
    }
    // All the cases share one recorder, so the single frame is the one that the first script runs
    // before its unknown step.
    EXPECT_EQ(recorder_->frames, 1) << "only the first script's first step ran frames";
}

// Numbers past what a step can do: once they ran no frame (a wait past an int's frames), a one-frame
// drag or a wait of days that no signal could stop; now each is an error naming its line, and no
// frame runs.
TEST_F(ScriptRunnerTest, NumbersAreBoundedToWhatAStepCanDo) {
    struct Case {
        const char* script;
        const char* error;
    };
    // A day is 86400 s, and 86400 * 60 = 5184000 frames, so wait and frames share one limit. 1e9 s
    // would be 6e10 frames, more than a 32-bit int holds, while 3e7 s would fit and is refused all
    // the same.
    const Case cases[] = {
        {"wait 1e9", "s.txt:1: cannot wait longer than a day of game time (86400 s)"},
        {"wait 3e7", "s.txt:1: cannot wait longer than a day of game time (86400 s)"},
        {"wait 86400.5", "s.txt:1: cannot wait longer than a day of game time (86400 s)"},
        {"frames 1\nframes 5184001",
         "s.txt:2: usage: frames N (a whole number of frames, from 0 to a day's 5184000)"},
        {"frames 99999999999",
         "s.txt:1: usage: frames N (a whole number of frames, from 0 to a day's 5184000)"},
        {"drag 0 0 1 1 3600.5", "s.txt:1: a drag cannot last longer than an hour of game time (3600 s)"},
        {"pinch 0 0 10 20 1e9", "s.txt:1: a pinch cannot last longer than an hour of game time (3600 s)"},
        {"sleep 1e9", "s.txt:1: cannot sleep longer than a day (86400 s)"},
        {"sleep nan", "s.txt:1: usage: sleep SECONDS (0 or more)"},
        {"tap 1e30 0", "s.txt:1: '1e30' is out of range (at most 1000000 either way); usage: tap X Y"},
        {"drag 0 -2e6 1 1 1",
         "s.txt:1: '-2e6' is out of range (at most 1000000 either way); usage: drag X1 Y1 X2 Y2 SECONDS"},
    };
    for (const Case& c : cases) {
        recorder_->frames = 0;
        EXPECT_EQ(Run(c.script), c.error) << c.script;
        // One frame is allowed for the case whose valid first line runs before the faulty second
        // one.
        EXPECT_LE(recorder_->frames, 1) << c.script;
    }
    // The longest wait there is counts its frames exactly.
    int counted = 0;
    // Counting takes the place of running the world's frames, which makes more than ten million of
    // them affordable in a test.
    runner_.SetFrameStepper([&] { ++counted; });
    EXPECT_EQ(Run("wait 86400\nframes 5184000"), "");
    EXPECT_EQ(counted, 2 * 5184000);
    // A word quoted back is cut short.
    EXPECT_LT(Run("tap " + std::string(100000, '9') + "x 0").size(), 150u);
}

// A stop (SIGINT, SIGTERM in the game) ends the frames of the step it comes in and the script with it.
TEST_F(ScriptRunnerTest, AStopEndsTheScriptAtItsLine) {
    // The check gives null to carry on, or the reason to stop, which becomes the error's text.
    runner_.SetStopCheck(
        [this]() -> const char* { return recorder_->frames >= 10 ? "stopped by SIGTERM" : nullptr; });
    EXPECT_EQ(Run("frames 5\nwait 80000\nframes 1"), "s.txt:2: stopped by SIGTERM");
    EXPECT_EQ(recorder_->frames, 10);
}

TEST_F(ScriptRunnerTest, WorldPointsNeedAMainCamera) {
    // Takes away the tag that SetUp gave, so the camera still exists but is no longer the main
    // one.
    engine::Camera::main()->gameObject().SetTag("Untagged");
    EXPECT_EQ(Run("tap 0 0"), "s.txt:1: no main camera in the scene '" +
                                  engine::SceneManager::GetActiveSceneName() +
                                  "' to place world points on the screen");
}

// Features add steps and print topics as rows of the table, or replace the ones there.
TEST_F(ScriptRunnerTest, StepsAndPrintTopicsAreRowsThatCanBeAddedOrReplaced) {
    std::vector<std::string> seen;
    runner_.SetStep("tap-cell", [&](app::ScriptRunner::Args args, std::string&) {
        seen.assign(args.begin(), args.end());
        return true;
    });
    runner_.SetPrintTopic("items", [](std::ostream& out, std::string&) {
        out << "item Hay Basic 1 3 4\n";
        return true;
    });
    runner_.SetPrintTopic("scene", [](std::ostream& out, std::string&) {
        out << "scene Barn\n";
        return true;
    });
    EXPECT_EQ(Run("tap-cell 3 4\nprint items\nprint scene"), "");
    // The step gets only the words after its name.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(out_.str(), "item Hay Basic 1 3 4\nscene Barn\n");
}

TEST_F(ScriptRunnerTest, RunsAFileAndNamesItInErrors) {
    const auto file = harness().dataFolder() / "steps.txt";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "frames 1\nbogus\n"));
    std::string error;
    EXPECT_FALSE(runner_.RunFile(file, error));
    // RunFile names the script by its full path, where Run uses the name it is handed.
    EXPECT_EQ(error, file.string() + ":2: unknown step 'bogus'");
    EXPECT_FALSE(runner_.RunFile(harness().dataFolder() / "none.txt", error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos) << error;
    EXPECT_FALSE(runner_.RunFile(harness().dataFolder(), error));
    EXPECT_NE(error.find("it is a folder, not a file"), std::string::npos) << error;
}

}  // namespace
