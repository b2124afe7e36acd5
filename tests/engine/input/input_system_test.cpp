/*
 * Checks how raw input events become the state that game code reads during a frame. Tests push
 * events through input(), run Step to apply them, and then read the static Input functions, either
 * after the frame or from a component's Update. Events pushed between frames show up only with the
 * next Step, and a press and release of the same finger, button or key are spread over two frames.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputSystemTest : public engine::test::WorldTest {};

// Records what Update saw of the first touch, frame by frame.
class TouchRecorder final : public engine::Component {
  public:
    std::vector<engine::Touch> seen;

  private:
    void Update() override {
        // Frames without a touch leave no entry, so the test's five steps yield four: by the fifth
        // the lifted finger is gone.
        if (Input::touchCount() > 0) {
            seen.push_back(Input::GetTouch(0));
        }
    }
};

TEST_F(InputSystemTest, ReportsAFingerThroughItsPhasesAndThePointerFollowsIt) {
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<TouchRecorder>();
    input().TouchDown(3, {100, 200});
    Step();
    input().TouchMove(3, {110, 195});
    Step();
    Step();  // nothing happened
    input().TouchUp(3, {120, 190});
    Step();
    Step();

    // Has to be an ASSERT, since the loop below indexes four entries and would read past the end
    // of a shorter vector.
    ASSERT_EQ(recorder->seen.size(), 4u);
    struct Row {
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // Each delta is the step from the position of the frame before: (110 - 100, 195 - 200) gives
    // (10, -5). Lifting the finger at a new place counts as movement too, so Ended carries (120 -
    // 110, 190 - 195).
    const Row expected[] = {{TouchPhase::Began, {100, 200}, {0, 0}},
                            {TouchPhase::Moved, {110, 195}, {10, -5}},
                            {TouchPhase::Stationary, {110, 195}, {0, 0}},
                            {TouchPhase::Ended, {120, 190}, {10, -5}}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder->seen[i].fingerId, 3);
        EXPECT_EQ(recorder->seen[i].phase, expected[i].phase);
        EXPECT_EQ(recorder->seen[i].position, expected[i].position);
        EXPECT_EQ(recorder->seen[i].deltaPosition, expected[i].delta);
    }
    EXPECT_EQ(Input::touchCount(), 0);
    // The pointer stays where the last finger left the screen, even with no touch remaining.
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(120, 190));
}

TEST_F(InputSystemTest, APressBetweenTwoFramesIsDownInOneAndUpInTheNext) {
    input().TouchDown(0, {5, 5});
    input().TouchUp(0, {5, 5});
    input().MouseButtonDown(0);
    input().MouseButtonUp(0);
    input().KeyDown(KeyCode::T);
    input().KeyUp(KeyCode::T);
    // Only the presses are applied in this frame. The releases are held back for the next one;
    // otherwise a quick tap would start and end unseen between two Updates.
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));

    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Looks the key up by name where the other checks use the key code, so both routes must lead
    // to the same key.
    EXPECT_TRUE(Input::GetKeyUp("t"));
    EXPECT_FALSE(Input::GetKey(KeyCode::T));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::T));
}

TEST_F(InputSystemTest, TouchesKeepTheOrderTheFingersWentDown) {
    input().TouchDown(7, {10, 10});
    input().TouchDown(2, {50, 50});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    // A cancelled touch is still listed for one frame and keeps index 0, so the other finger moves
    // up only in the frame after.
    input().TouchCancel(7);
    input().TouchMove(2, {60, 50});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The pointer follows the first touch in the list, so it ignores finger 2's move to (60, 50)
    // for now. It jumps there once finger 7 has dropped out.
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(10, 10));

    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(60, 50));
}

TEST_F(InputSystemTest, MouseWheelAndKeysLastTheirFrame) {
    input().SetMousePresent(true);
    input().MouseMove({300, 400});
    input().MouseButtonDown(1);
    input().MouseWheel({0, 1});
    // Wheel movements within one frame add up, 1 + 2 = 3, and the sum returns to zero in the next
    // frame.
    input().MouseWheel({0, 2});
    input().KeyDown(KeyCode::F1);
    Step();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(300, 400));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_TRUE(Input::GetKeyDown("F1"));
    EXPECT_TRUE(Input::anyKey());

    Step();
    // Held state lasts until a release arrives; only the Down reading is limited to a single
    // frame.
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_TRUE(Input::GetKey(KeyCode::F1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F1));
}

TEST_F(InputSystemTest, AnUnknownKeyNameReadsFalseWithAWarning) {
    EXPECT_FALSE(Input::GetKeyDown("hyper"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Unknown key name 'hyper'"));
    EXPECT_EQ(engine::KeyCodeFromName("Left Shift"), KeyCode::LeftShift);
    // "enter" is accepted as a name for Return, so more than one spelling may lead to a key and a
    // name need not match the enumerator.
    EXPECT_EQ(engine::KeyCodeFromName("enter"), KeyCode::Return);
    EXPECT_EQ(engine::KeyCodeName(KeyCode::Alpha5), "5");
}

// A backend that presses a key at every poll.
class KeyTapper final : public engine::InputBackend {
  public:
    int polls = 0;
    void Poll(engine::InputSystem& input) override {
        ++polls;
        input.KeyDown(KeyCode::Space);
        input.KeyUp(KeyCode::Space);
    }
};

class KeyWatcher final : public engine::Component {
  public:
    int downs = 0;

  private:
    // Counts frames in which Space went down, not frames in which it is held, so the total is the
    // number of separate presses the game saw.
    void Update() override { downs += Input::GetKeyDown(KeyCode::Space) ? 1 : 0; }
};

TEST_F(InputSystemTest, TheBackendIsPolledAtTheInputStepOfEveryFrame) {
    auto backend = std::make_unique<KeyTapper>();
    // Taken before the move below hands ownership to the input system; the test needs it
    // afterwards to read the poll count.
    KeyTapper* tapper = backend.get();
    input().SetBackend(std::move(backend));
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    Step(40);
    EXPECT_EQ(tapper->polls, 40);
    // Down, up, down, up: a press every other frame; the presses that come faster than that are
    // dropped rather than kept waiting without end.
    EXPECT_EQ(watcher->downs, 20);
}

}  // namespace
