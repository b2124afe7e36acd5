/*
 * Feeds hand-made SDL events to the input backend and reads the result through the engine's Input,
 * as a game would. Most tests pass events straight to Handle and then step one frame, so all
 * events of one Feed belong to the same frame. Only the window event test goes through SDL's own
 * queue and Poll. SDL counts y from the top and Input from the bottom, so on the 1920-pixel screen
 * an event at y 1820 is read back as 100. The last test carries clicks and text on to an input
 * field.
 */
#include "engine/backends/sdl/sdl_input_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/testing/world_test.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::WindowEvent;

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    // Zeroing the event leaves its `which` at 0, so it counts as a real mouse unless a test marks
    // it as coming from a touch.
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Without a window, event positions are the harness's screen pixels (1080 x 1920), y from the top.
class SdlInputBackendTest : public engine::test::WorldTest {
  protected:
    void Feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) {
            backend_.Handle(event, input());
        }
        // One Step after the whole batch: a press and a release that should be seen apart need a
        // Feed each.
        Step();
    }

    // The touches of this frame as "id:phase@x,y".
    static std::vector<std::string> Touches() {
        std::vector<std::string> out;
        for (const engine::Touch& t : Input::touches()) {
            // The phase's number picks its letter, so the string has to follow the order of
            // TouchPhase. Positions are cut to whole pixels.
            out.push_back(std::to_string(t.fingerId) + ":" + "BMSEC"[static_cast<int>(t.phase)] + "@" +
                          std::to_string(static_cast<int>(t.position.x)) + "," +
                          std::to_string(static_cast<int>(t.position.y)));
        }
        return out;
    }

    engine::SdlInputBackend backend_{nullptr};
};

TEST_F(SdlInputBackendTest, TheLeftButtonIsTheMouseButtonAndTheFirstFinger) {
    Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 1820)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Touches(), std::vector<std::string>{"0:B@100,100"});
    Feed({Motion(300, 1620)});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Touches(), std::vector<std::string>{"0:M@300,300"});
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(300, 300, 0));
    // The release is 10 pixels from the last motion, and the ended touch takes the position of the
    // release itself.
    Feed({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 310, 1610)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Touches(), std::vector<std::string>{"0:E@310,310"});
    // The right button is only a button; moving without a button is only the pointer.
    Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 50), Motion(60, 60)});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputBackendTest, CtrlWithTheLeftButtonPinchesAboutTheMiddleOfTheWindow) {
    // The middle of the screen is (540, 960); the mouse starts 100 pixels right of it.
    Feed({Key(SDL_KEYDOWN, SDLK_LCTRL), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 960)});
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:B@640,960", "1:B@440,960"}));
    // The mouse at 740 puts its mirror at 340, which leaves 400 pixels between the fingers.
    Feed({Motion(740, 960)});  // away from the middle: the fingers spread
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_FLOAT_EQ(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position), 400.0f);
    // Letting go of Ctrl lifts the second finger; the first goes on.
    Feed({Key(SDL_KEYUP, SDLK_LCTRL)});
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:S@740,960", "1:E@340,960"}));
    // Ctrl again while the button is held puts it back down; the button's release lifts both.
    Feed({Key(SDL_KEYDOWN, SDLK_RCTRL)});
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:S@740,960", "1:B@340,960"}));
    Feed({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 740, 960)});
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:E@740,960", "1:E@340,960"}));
    // An ended touch is reported for one frame and is gone in the next.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputBackendTest, KeysByTheirSymbolWithoutRepeats) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Several keys share a meaning: the keypad's Enter counts as Return, and the Back key of a
    // phone as Escape.
    const Case cases[] = {{SDLK_t, KeyCode::T},
                          {SDLK_7, KeyCode::Alpha7},
                          {SDLK_F12, KeyCode::F12},
                          {SDLK_KP_ENTER, KeyCode::Return},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_UP, KeyCode::UpArrow},
                          {SDLK_LSHIFT, KeyCode::LeftShift}};
    for (const Case& c : cases) {
        Feed({Key(SDL_KEYDOWN, c.sdl)});
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        // SDL sends further key-down events while a key is held, marked as repeats. The key must
        // stay held without counting as pressed again.
        Feed({Key(SDL_KEYDOWN, c.sdl, 1)});
        EXPECT_TRUE(Input::GetKey(c.key));
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << "a repeat is no new press";
        Feed({Key(SDL_KEYUP, c.sdl)});
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

TEST_F(SdlInputBackendTest, TheWheelScrollsUpWhateverTheSystemsDirection) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise amount is filled in and the whole-number y stays 0, so the scroll has to
    // come from preciseY.
    wheel.wheel.preciseY = 2.0f;
    Feed({wheel});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2.0f);
    // A flipped event carries the opposite sign, so -2 here is the same movement as the 2 above.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = -2.0f;
    Feed({wheel});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2.0f);
}

TEST_F(SdlInputBackendTest, RealTouchesTakeTheLowestFreeFingerIds) {
    SDL_Event imitated = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    // SDL can imitate a mouse from a touch and marks such events with this id. Taking them as well
    // would count one finger twice, so no button and no second touch may appear.
    imitated.button.which = SDL_TOUCH_MOUSEID;
    // Half of 1080 is 540, and a quarter down from the top leaves 0.75 * 1920 = 1440 from the
    // bottom.
    Feed({Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f), imitated});
    EXPECT_EQ(Touches(), std::vector<std::string>{"0:B@540,1440"});
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The mouse's finger takes the next free id.
    Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 1920), Finger(SDL_FINGERMOTION, 1001, 0.5f, 0.5f)});
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:M@540,960", "1:B@0,0"}));
    // Finger 999 was never put down, so its release changes nothing. The mouse's finger keeps id 1
    // even though id 0 is being given up.
    Feed({Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f), Finger(SDL_FINGERUP, 999, 0.1f, 0.1f)});
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0:E@540,960", "1:S@0,0"}));
}

TEST_F(SdlInputBackendTest, WindowEventsAreKeptForTheAppInTheirOrder) {
    // Pushing events needs SDL's event subsystem, which the tests that call Handle directly can do
    // without. The call at the end gives back this one start.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    for (const Uint8 kind :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE}) {
        event.window.event = kind;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // Closing the window and quitting the application both arrive as CloseRequested, hence two of
    // them at the end of the list.
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    backend_.Poll(input());

    EXPECT_EQ(backend_.TakeWindowEvents(),
              (std::vector<WindowEvent>{WindowEvent::FocusLost, WindowEvent::FocusGained,
                                        WindowEvent::CloseRequested, WindowEvent::CloseRequested}));
    // Taking the events empties the list, so none is handed out twice.
    EXPECT_TRUE(backend_.TakeWindowEvents().empty());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A click of the mouse reaches the interface as a touch, and typed text reaches the field it focused.
class SdlInputBackendInterfaceTest : public engine::test::UiTest {};

TEST_F(SdlInputBackendInterfaceTest, AClickFocusesAFieldAndTypedTextFillsIt) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeImage("Name", canvas->gameObject(), {540.0f, 1200.0f}, {400.0f, 80.0f})
                      ->gameObject()
                      .AddComponent<engine::InputField>();
    Step();
    engine::SdlInputBackend backend(nullptr);
    // Each event gets its own frame, so the press is seen before the release.
    auto feed = [&](const SDL_Event& event) {
        backend.Handle(event, input());
        Step();
    };
    // The field is placed with y from the bottom and the event counts from the top, so 1200
    // becomes 720.
    feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 540, 1920 - 1200));
    feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 540, 1920 - 1200));
    ASSERT_TRUE(field->isFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The second letter takes two bytes in UTF-8 and must reach the field unbroken. The copy is
    // limited to the event's fixed array and always ends in a null.
    SDL_strlcpy(text.text.text, "h\xc3\xa9", sizeof text.text.text);
    feed(text);
    EXPECT_EQ(field->text(), "h\xc3\xa9");
}

}  // namespace
