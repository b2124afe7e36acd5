#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/math/vector2.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// What happened to the window, for the app to apply between frames (focus and quit are not input).
enum class WindowEvent {
    FocusGained,
    FocusLost,
    CloseRequested,  // the window's close button, or the system asks the program to end
};

// Feeds the input system from SDL's event queue at the input step. Positions become screen pixels,
// origin bottom-left, through the window's size in pixels (which it also keeps Screen's resolution at).
//
// | SDL event                  | fed to the input system                                            |
// |----------------------------|--------------------------------------------------------------------|
// | mouse moves                | the mouse position; while the left button is held, finger F moves   |
// | mouse buttons              | buttons 0 left, 1 right, 2 middle, 3 and 4 the side buttons; the    |
// |                            | left button also puts finger F down and lifts it                    |
// | wheel                      | the wheel, y > 0 scrolled up (natural scrolling undone)             |
// | Ctrl held with the left    | a second finger P, mirrored through the middle of the window: moving |
// | button (in either order)   | away from the middle spreads the two fingers, towards it pinches;   |
// |                            | letting go of Ctrl lifts P and leaves F down                        |
// | keys                       | key codes by the key's symbol; repeats are dropped; Android's back  |
// |                            | key is Escape                                                       |
// | typed text                 | the interface's typed text (for the selected input field)          |
// | real touches               | fingers down, moves and lifts (SDL's mouse imitation of them is     |
// |                            | dropped)                                                            |
// | focus, close, quit         | window events, taken by the app with TakeWindowEvents               |
//
// Finger ids are the lowest free ones, so the mouse's finger F is 0 and P is 1 unless real touches
// hold them.
class SdlInputBackend final : public InputBackend {
  public:
    // With a null window, event positions are screen pixels already (y down from the top).
    explicit SdlInputBackend(SDL_Window* window);

    void Poll(InputSystem& input) override;
    // One event, as Poll handles each one it takes from the queue.
    void Handle(const SDL_Event& event, InputSystem& input);
    // Window events since the last call, in the order they came.
    [[nodiscard]] std::vector<WindowEvent> TakeWindowEvents();

  private:
    struct RealFinger {
        std::int64_t touch = 0;
        std::int64_t finger = 0;
        int id = 0;
    };

    void SyncSize();
    [[nodiscard]] Vector2 FromWindow(float x, float y) const;
    [[nodiscard]] Vector2 Mirrored(Vector2 point) const;
    [[nodiscard]] int FreeFingerId() const;
    void PinchDown(InputSystem& input);
    void PinchUp(InputSystem& input);

    SDL_Window* window_;
    Vector2 windowSize_;  // in the window's own units
    Vector2 pixelSize_;   // in pixels
    Vector2 mouse_;       // screen pixels
    std::optional<int> mouseFinger_;
    std::optional<int> pinchFinger_;
    unsigned ctrlHeld_ = 0;  // bit 0 left, bit 1 right
    std::vector<RealFinger> realFingers_;
    std::vector<WindowEvent> windowEvents_;
};

}  // namespace engine
