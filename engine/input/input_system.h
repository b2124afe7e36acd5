#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/input_backend.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"

namespace engine {

// Turns input events into one consistent snapshot per frame, taken at the frame's input step
// (before Update), which the static Input reads for the rest of the frame.
//
// Events come from a backend polled at the input step, or from the harness; fed between frames
// they take effect at the next input step. Every press is seen: a finger, button or key that goes
// down and up between two frames is down in one frame and up in the next. A finger that ended or
// was canceled is reported for one frame, then dropped. The pointer (Input::mousePosition) follows
// the first touch while there is one.
class InputSystem final : public EngineSystem {
  public:
    static constexpr int kMouseButtons = 5;

    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of the running world, or null when it has none.
    [[nodiscard]] static InputSystem* Current();

    void SetBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }

    // --- Feeding: screen pixels, origin bottom-left
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);
    void MouseMove(Vector2 position);
    void MouseButtonDown(int button);  // 0 left, 1 right, 2 middle
    void MouseButtonUp(int button);
    void MouseWheel(Vector2 delta);  // y > 0: scrolled up
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Whether a mouse is attached; takes effect at once.
    void SetMousePresent(bool present) { mousePresent_ = present; }

    // --- This frame's snapshot. Spans are valid until the next input step.
    [[nodiscard]] std::span<const Touch> touches() const { return touches_; }
    [[nodiscard]] Vector2 mousePosition() const { return mousePosition_; }
    [[nodiscard]] bool mousePresent() const { return mousePresent_; }
    [[nodiscard]] bool MouseButtonHeld(int button) const;
    [[nodiscard]] bool MouseButtonPressed(int button) const;   // went down this frame
    [[nodiscard]] bool MouseButtonReleased(int button) const;  // went up this frame
    [[nodiscard]] Vector2 mouseScrollDelta() const { return wheel_; }
    [[nodiscard]] bool KeyHeld(KeyCode key) const;
    [[nodiscard]] bool KeyPressed(KeyCode key) const;
    [[nodiscard]] bool KeyReleased(KeyCode key) const;
    [[nodiscard]] bool anyKey() const { return keysHeld_.any() || buttonsHeld_.any(); }

  private:
    enum class EventKind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp
    };
    struct InputEvent {
        EventKind kind;
        int code = 0;  // finger id, button or key
        Vector2 value;
    };
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 lastFramePosition;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };
    static constexpr auto kKeys = static_cast<size_t>(KeyCode::Count);
    static constexpr long kMaxHeldPerChannel = 4;  // events of one finger, button or key held back

    static int Channel(EventKind kind);
    void BeforeUpdate() override;
    // False when the event must wait for the next frame so that a press is not lost.
    bool Apply(const InputEvent& event);
    [[nodiscard]] Finger* FindFinger(int id);

    std::unique_ptr<InputBackend> backend_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> later_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    Vector2 wheel_;
    bool mousePresent_ = false;
    std::bitset<kMouseButtons> buttonsHeld_, buttonsPressed_, buttonsReleased_;
    std::bitset<kKeys> keysHeld_, keysPressed_, keysReleased_;
};

}  // namespace engine
