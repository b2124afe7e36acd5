/*
 * Checks that the scripted gestures produce the right input frame by frame. An InputLog component
 * sits in the world and writes down what Input reports at each update, while a gesture runs the
 * frames it needs; the test then compares the log with the expected frames. The log keeps growing,
 * so a test empties it wherever it needs to start from a known point.
 */
#include "engine/testing/gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::test::Pointer;

// One line per frame that had input: the phases of the touches ("B" began, "M" moved, "S" still,
// "E" ended) or of the left mouse button ("down", "held", "up"), and the first pointer position.
class InputLog final : public engine::Component {
  public:
    std::vector<std::string> lines;
    // Grows together with lines, one entry per frame, idle frames ("-") included, so an index
    // means the same frame in both.
    std::vector<Vector2> positions;
    // Filled only in frames with exactly two touches, so its indexes don't match those of lines.
    std::vector<float> fingerDistances;

  private:
    void Update() override {
        std::string line;
        for (const engine::Touch& touch : Input::touches()) {
            // The phase's number picks the letter, so the string must follow the order of the
            // phase enum: 1 gives "M".
            line += "BMSEC"[static_cast<int>(touch.phase)];
        }
        if (Input::touchCount() == 2) {
            fingerDistances.push_back(
                Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
        }
        // Press and release are asked before held, so a frame in which the button also counts as
        // held is logged by its edge.
        if (Input::GetMouseButtonDown(0)) {
            line += "down";
        } else if (Input::GetMouseButtonUp(0)) {
            line += "up";
        } else if (Input::GetMouseButton(0)) {
            line += "held";
        }
        if (Input::mouseScrollDelta().y != 0.0f) {
            line += "wheel";
        }
        if (!line.empty()) {
            lines.push_back(line);
            positions.push_back(Input::mousePosition());
        } else {
            lines.push_back("-");
            positions.push_back(Input::mousePosition());
        }
    }
};

class GesturesTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        log_ = engine::GameObject::Create("InputLog")->AddComponent<InputLog>();
        Step();  // wakes it
        // Drops what the waking frame logged, so that the first entry belongs to the test's own
        // gesture.
        log_->lines.clear();
        log_->positions.clear();
    }
    InputLog* log_ = nullptr;
};

TEST_F(GesturesTest, EachGestureFeedsItsFramesInOrder) {
    struct Row {
        const char* name;
        void (*perform)(engine::test::Gestures);
        std::vector<std::string> frames;
    };
    const Row rows[] = {
        {"touch tap",
         [](engine::test::Gestures g) {
             g.Tap({10, 20});
         },
         {"B", "E"}},
        {"held tap",
         [](engine::test::Gestures g) {
             // Held for two frames of 1/60 s, hence two "S" between the press and the release.
             g.Tap({10, 20}, Pointer::Touch, 2.0 / 60);
         },
         {"B", "S", "S", "E"}},
        {"mouse tap",
         [](engine::test::Gestures g) {
             g.Tap({10, 20}, Pointer::Mouse);
         },
         {"down", "up"}},
        {"double tap",
         [](engine::test::Gestures g) {
             // The gap of 3/60 s shows as three idle frames between the two taps.
             g.DoubleTap({10, 20}, Pointer::Touch, 3.0 / 60);
         },
         {"B", "E", "-", "-", "-", "B", "E"}},
        {"touch drag",
         [](engine::test::Gestures g) {
             // Three frames of movement; the release comes in a frame of its own after them.
             g.Drag({0, 0}, {30, 0}, 3.0 / 60);
         },
         {"B", "M", "M", "M", "E"}},
        {"mouse drag",
         [](engine::test::Gestures g) {
             g.Drag({0, 0}, {30, 0}, 2.0 / 60, Pointer::Mouse);
         },
         {"down", "held", "held", "up"}},
        {"pinch",
         [](engine::test::Gestures g) {
             g.Pinch({500, 500}, 100, 200, 2.0 / 60);
         },
         {"BB", "MM", "MM", "EE"}},
        {"scroll",
         [](engine::test::Gestures g) {
             g.Scroll({1, 2}, -1);
         },
         {"wheel"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log_->lines.clear();
        row.perform(gestures());
        EXPECT_EQ(log_->lines, row.frames);
    }
}

TEST_F(GesturesTest, ADragMovesThePointerEvenlyAndAPinchSpreadsTheFingers) {
    gestures().Drag({0, 100}, {40, 60}, 4.0 / 60);
    // Four moves of (10, -10) after the press at the start; the release repeats the end point,
    // which makes six entries.
    const std::vector<Vector2> expected = {{0, 100}, {10, 90}, {20, 80}, {30, 70}, {40, 60}, {40, 60}};
    EXPECT_EQ(log_->positions, expected);

    gestures().Pinch({500, 500}, 100, 300, 2.0 / 60);
    // The distance grows by 100 in each of the two moves, and the release frame still has both
    // touches, so 300 appears twice.
    EXPECT_EQ(log_->fingerDistances, (std::vector<float>{100, 200, 300, 300}));
}

TEST_F(GesturesTest, WorldPointsGoThroughTheMainCamera) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({10, 10, -10});
    // The size is half the height of the view: 8 units over 1920 pixels make 240 pixels per unit.
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(4);

    // 4 world units are 960 pixels: (11, 12) is 240 right and 480 up of the centre.
    gestures().TapWorld({11, 12, 0});
    ASSERT_EQ(log_->positions.size(), 2u);
    EXPECT_EQ(log_->positions[0], Vector2(780, 1440));
    log_->positions.clear();
    gestures().DragWorld({10, 10, 0}, {10, 8, 0}, 1.0 / 60);
    // The end lies 2 units below the camera's centre: 960 - 2 * 240 = 480, with x still at the
    // centre, 540.
    EXPECT_EQ(log_->positions.back(), Vector2(540, 480));
}

}  // namespace
