/*
 * Turns SDL's events into calls on the InputSystem, with positions in pixels from the bottom-left
 * corner. Poll refreshes the sizes and then passes each waiting event to Handle. The left mouse
 * button also acts as a finger, and holding Ctrl adds a second one mirrored through the middle of
 * the screen, so a mouse can pinch. These fingers and real ones draw ids from one pool. Window
 * events are gathered until TakeWindowEvents collects them, and typed text goes straight to the
 * UiSystem.
 */
#include "engine/backends/sdl/sdl_input_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The three ranges are mapped by distance from their first key, so KeyCode must list letters,
// digits and F1 to F12 consecutively: SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2. Other keys
// are searched for in the table, and one found nowhere gives nullopt, which Handle skips.
std::optional<KeyCode> KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    static constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 18> kOthers = {{
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    }};
    for (const auto& [sdl, code] : kOthers) {
        if (sdl == key) {
            return code;
        }
    }
    return std::nullopt;
}

// Not a plain subtraction: SDL numbers the buttons left, middle, right, while here right is 1 and
// middle is 2.
std::optional<int> ButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return std::nullopt;
    }
}

// One bit for each Ctrl key, so that letting go of one while the other is down leaves the mask
// nonzero: 3 & ~1 is 2.
unsigned CtrlBit(SDL_Keycode key) {
    return key == SDLK_LCTRL ? 1u : key == SDLK_RCTRL ? 2u : 0u;
}

}  // namespace

SdlInputBackend::SdlInputBackend(SDL_Window* window) : window_(window) {
    SyncSize();
}

// Window units and pixels differ on high-density displays, so both sizes are kept for FromWindow.
// Without a window both take the Screen's size, which makes the scale 1.
void SdlInputBackend::SyncSize() {
    if (window_ == nullptr) {
        pixelSize_ = windowSize_ =
            Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // At least 1, because FromWindow divides by this size.
    windowSize_ = Vector2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
    pixelSize_ = Vector2(static_cast<float>(width), static_cast<float>(height));
    // This runs on each Poll, so the Screen is told only of a real change.
    if (Screen::width() != width || Screen::height() != height) {
        Screen::SetResolution(width, height);
    }
}

// Scales to pixels and turns y upwards. In a window of 800 x 600 units with 1600 x 1200 pixels,
// (200, 150) becomes (400, 1200 - 300) = (400, 900).
Vector2 SdlInputBackend::FromWindow(float x, float y) const {
    const float sx = pixelSize_.x / windowSize_.x;
    const float sy = pixelSize_.y / windowSize_.y;
    return {x * sx, pixelSize_.y - y * sy};
}

// At 1600 x 1200 pixels, (400, 900) is mirrored to (1200, 300).
Vector2 SdlInputBackend::Mirrored(Vector2 point) const {
    return pixelSize_ - point;  // through the middle: 2 * (size / 2) - point
}

// The lowest id not in use: with the mouse finger on 0 and a real finger on 1, the next gets 2.
// Ids of lifted fingers are used again.
int SdlInputBackend::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool taken = mouseFinger_ == id || pinchFinger_ == id ||
                           std::any_of(realFingers_.begin(), realFingers_.end(),
                                       [id](const RealFinger& f) { return f.id == id; });
        if (!taken) {
            return id;
        }
    }
}

// Called both when the left button goes down and when a Ctrl key does, so either may come first.
// It does nothing unless both are held, or when the second finger is already down.
void SdlInputBackend::PinchDown(InputSystem& input) {
    if (!mouseFinger_ || pinchFinger_ || ctrlHeld_ == 0) {
        return;
    }
    pinchFinger_ = FreeFingerId();
    input.TouchDown(*pinchFinger_, Mirrored(mouse_));
}

void SdlInputBackend::PinchUp(InputSystem& input) {
    if (pinchFinger_) {
        // Lifted at the mirror of the latest mouse_, so callers update mouse_ first if the event
        // carries a position.
        input.TouchUp(*pinchFinger_, Mirrored(mouse_));
        pinchFinger_.reset();
    }
}

void SdlInputBackend::Poll(InputSystem& input) {
    // Before the events, so that their positions are converted with the current sizes.
    SyncSize();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, input);
    }
}

void SdlInputBackend::Handle(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events; the finger events below already cover
            // them, and taking both would count a touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            mouse_ = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            input.MouseMove(mouse_);
            if (mouseFinger_) {
                input.TouchMove(*mouseFinger_, mouse_);
            }
            if (pinchFinger_) {
                input.TouchMove(*pinchFinger_, Mirrored(mouse_));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const auto button = ButtonFor(event.button.button);
            if (!button) {
                break;
            }
            mouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // The move goes before the button, so that the press or release happens at the event's
            // own position and not at that of the last motion.
            input.MouseMove(mouse_);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down) {
                input.MouseButtonDown(*button);
            } else {
                input.MouseButtonUp(*button);
            }
            if (*button != 0) {
                break;
            }
            if (down && !mouseFinger_) {
                // Must be set before PinchDown, which does nothing without a mouse finger and
                // needs its id taken to choose another.
                mouseFinger_ = FreeFingerId();
                input.TouchDown(*mouseFinger_, mouse_);
                PinchDown(input);
            } else if (!down && mouseFinger_) {
                // The mirrored finger is lifted first, so it does not outlast the one it mirrors.
                PinchUp(input);
                input.TouchUp(*mouseFinger_, mouse_);
                mouseFinger_.reset();
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // A flipped wheel reports its amounts negated; the sign turns them back, so one
            // direction means the same on both settings.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.MouseWheel({event.wheel.preciseX * sign, event.wheel.preciseY * sign});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; dropping repeats leaves one KeyDown for each
            // press.
            if (event.key.repeat != 0) {
                break;
            }
            const SDL_Keycode sym = event.key.keysym.sym;
            const bool down = event.type == SDL_KEYDOWN;
            if (const auto key = KeyFor(sym)) {
                if (down) {
                    input.KeyDown(*key);
                } else {
                    input.KeyUp(*key);
                }
            }
            // In addition to the ordinary key call above: Ctrl still reaches the game as a key.
            if (const unsigned bit = CtrlBit(sym)) {
                ctrlHeld_ = down ? (ctrlHeld_ | bit) : (ctrlHeld_ & ~bit);
                if (ctrlHeld_ != 0) {
                    PinchDown(input);
                } else {
                    PinchUp(input);
                }
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& touch = event.tfinger;
            if (touch.touchId == SDL_MOUSE_TOUCHID) {
                break;  // the mouse imitating a finger: the mouse is handled as such
            }
            // Finger positions come as fractions of the window, so they are scaled by the pixel
            // size and not by FromWindow: (0.25, 0.25) at 1600 x 1200 gives (400, 900).
            const Vector2 at(touch.x * pixelSize_.x, pixelSize_.y - touch.y * pixelSize_.y);
            // A finger is recognised by device and finger id together, as two devices may use the
            // same finger id.
            auto it = std::find_if(realFingers_.begin(), realFingers_.end(), [&](const RealFinger& f) {
                return f.touch == touch.touchId && f.finger == touch.fingerId;
            });
            // A second down for a known finger is ignored, as are moves and lifts of an unknown
            // one, so downs and ups stay paired.
            if (event.type == SDL_FINGERDOWN) {
                if (it == realFingers_.end()) {
                    const int id = FreeFingerId();
                    realFingers_.push_back({touch.touchId, touch.fingerId, id});
                    input.TouchDown(id, at);
                }
            } else if (it != realFingers_.end()) {
                if (event.type == SDL_FINGERMOTION) {
                    input.TouchMove(it->id, at);
                } else {
                    input.TouchUp(it->id, at);
                    realFingers_.erase(it);
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            UiSystem::Current().TypeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                windowEvents_.push_back(WindowEvent::FocusGained);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                windowEvents_.push_back(WindowEvent::FocusLost);
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                windowEvents_.push_back(WindowEvent::CloseRequested);
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Events later in the same queue are then converted with the new size.
                SyncSize();
            }
            break;
        case SDL_QUIT:
            // SDL also sends this after the last window is closed, so one closing can leave two
            // CloseRequested entries.
            windowEvents_.push_back(WindowEvent::CloseRequested);
            break;
        default:
            break;
    }
}

std::vector<WindowEvent> SdlInputBackend::TakeWindowEvents() {
    // Leaves an empty list behind, so each event is handed out once.
    return std::exchange(windowEvents_, {});
}

}  // namespace engine
