/*
 * Collects input events in a queue and, once per frame in BeforeUpdate, turns them into the state
 * that the query methods read. The feeding methods only append; Apply then changes fingers,
 * buttons and keys, or refuses an event that would hide an earlier change of the same frame.
 * Refused events return to the front of the queue for the next frame. The touch list is rebuilt
 * last, from the fingers that remain. A static pointer gives access to the current instance.
 */
#include "engine/input/input_system.h"

#include <algorithm>

namespace engine {
namespace {

// Set by the first instance built while it is null, and not owned.
InputSystem* g_current = nullptr;

bool ValidButton(int button) {
    return button >= 0 && button < InputSystem::kMouseButtons;
}

// Excludes both None and Count, so an accepted key is a valid index into the key bitsets.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

}  // namespace

// Events of one finger, button or key keep their order; moves and the wheel are never held back.
int InputSystem::Channel(EventKind kind) {
    // Finger ids, button numbers and key codes overlap, so the code alone can't tell finger 1 from
    // button 1; the channel keeps them apart.
    switch (kind) {
        case EventKind::TouchDown:
        case EventKind::TouchMove:
        case EventKind::TouchUp:
        case EventKind::TouchCancel:
            return 0;
        case EventKind::ButtonDown:
        case EventKind::ButtonUp:
            return 1;
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            return 2;
        case EventKind::MouseMove:
        case EventKind::Wheel:
            break;
    }
    return -1;
}

InputSystem::InputSystem() {
    if (g_current == nullptr) {
        g_current = this;
    }
}

InputSystem::~InputSystem() {
    // Only the registered instance clears the pointer, so destroying another one leaves the
    // current system in place.
    if (g_current == this) {
        g_current = nullptr;
    }
}

InputSystem* InputSystem::Current() {
    return g_current;
}

void InputSystem::TouchDown(int fingerId, Vector2 position) {
    queue_.push_back({EventKind::TouchDown, fingerId, position});
}
void InputSystem::TouchMove(int fingerId, Vector2 position) {
    queue_.push_back({EventKind::TouchMove, fingerId, position});
}
void InputSystem::TouchUp(int fingerId, Vector2 position) {
    queue_.push_back({EventKind::TouchUp, fingerId, position});
}
void InputSystem::TouchCancel(int fingerId) {
    queue_.push_back({EventKind::TouchCancel, fingerId, {}});
}
void InputSystem::MouseMove(Vector2 position) {
    queue_.push_back({EventKind::MouseMove, 0, position});
}
void InputSystem::MouseButtonDown(int button) {
    // Invalid buttons are dropped here, before they enter the queue, because Apply uses the code
    // as a bitset index without checking it again.
    if (ValidButton(button)) {
        queue_.push_back({EventKind::ButtonDown, button, {}});
    }
}
void InputSystem::MouseButtonUp(int button) {
    if (ValidButton(button)) {
        queue_.push_back({EventKind::ButtonUp, button, {}});
    }
}
void InputSystem::MouseWheel(Vector2 delta) {
    queue_.push_back({EventKind::Wheel, 0, delta});
}
void InputSystem::KeyDown(KeyCode key) {
    if (ValidKey(key)) {
        queue_.push_back({EventKind::KeyDown, static_cast<int>(key), {}});
    }
}
void InputSystem::KeyUp(KeyCode key) {
    if (ValidKey(key)) {
        queue_.push_back({EventKind::KeyUp, static_cast<int>(key), {}});
    }
}

bool InputSystem::MouseButtonHeld(int button) const {
    // The range check has to come first: bitset::test throws on an index outside the set.
    return ValidButton(button) && buttonsHeld_.test(static_cast<size_t>(button));
}
bool InputSystem::MouseButtonPressed(int button) const {
    return ValidButton(button) && buttonsPressed_.test(static_cast<size_t>(button));
}
bool InputSystem::MouseButtonReleased(int button) const {
    return ValidButton(button) && buttonsReleased_.test(static_cast<size_t>(button));
}
bool InputSystem::KeyHeld(KeyCode key) const {
    return ValidKey(key) && keysHeld_.test(static_cast<size_t>(key));
}
bool InputSystem::KeyPressed(KeyCode key) const {
    return ValidKey(key) && keysPressed_.test(static_cast<size_t>(key));
}
bool InputSystem::KeyReleased(KeyCode key) const {
    return ValidKey(key) && keysReleased_.test(static_cast<size_t>(key));
}

// The pointer leads into fingers_ and is good only until a finger is added or erased.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it != fingers_.end() ? &*it : nullptr;
}

void InputSystem::BeforeUpdate() {
    // Polling comes first so that what the backend feeds now is part of this frame's snapshot.
    if (backend_) {
        backend_->Poll(*this);
    }
    // Fingers that ended were reported in the previous frame. Removing them before the events are
    // applied lets a held-back press with the same id start a new finger.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& f : fingers_) {
        f.lastFramePosition = f.position;
        f.began = false;
    }
    // Pressed, released and wheel describe a single frame and start empty; the held sets carry
    // over.
    buttonsPressed_.reset();
    buttonsReleased_.reset();
    keysPressed_.reset();
    keysReleased_.reset();
    wheel_ = Vector2::zero();

    // Events held back for the next frame keep their order, and so do the later events of the same
    // finger, button or key behind them.
    std::vector<InputEvent> pending;
    // Taking the whole queue leaves it empty, so the loop works on a fixed list and the held
    // events can be put back afterwards.
    pending.swap(queue_);
    later_.clear();
    for (const InputEvent& event : pending) {
        const auto heldBefore = std::count_if(later_.begin(), later_.end(), [&](const InputEvent& held) {
            return Channel(held.kind) == Channel(event.kind) && held.code == event.code;
        });
        // An event behind a held one isn't even tried. For down, up, down of one key in one frame,
        // the first down applies, the up is refused, and the second down must wait behind it, or
        // it would be swallowed as a repeat.
        if (heldBefore == 0 && Apply(event)) {
            continue;
        }
        // Presses faster than the frames would pile up without end: past a few, they are dropped.
        if (heldBefore < kMaxHeldPerChannel) {
            later_.push_back(event);
        }
    }
    // Held events go to the front, ahead of whatever is fed before the next input step.
    queue_.insert(queue_.begin(), later_.begin(), later_.end());

    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch touch;
        touch.fingerId = f.id;
        touch.position = f.position;
        // Several moves in one frame merge into one delta: from (10, 10) through (12, 11) to (13,
        // 14) gives (3, 4). A new finger has no earlier frame to compare with.
        touch.deltaPosition = f.began ? Vector2::zero() : f.position - f.lastFramePosition;
        // Began can't hide an end, since Apply refuses to end a finger in its first frame.
        // Canceled is tested before Ended because a canceled finger has both flags set.
        if (f.began) {
            touch.phase = TouchPhase::Began;
        } else if (f.canceled) {
            touch.phase = TouchPhase::Canceled;
        } else if (f.ended) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase = touch.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(touch);
    }
    // Runs after all events, so a touch overrides a mouse move of the same frame. The front finger
    // is the one that went down earliest; when it is gone, the next takes over, and with none left
    // the position stays where it was.
    if (!touches_.empty()) {
        mousePosition_ = touches_.front().position;
    }
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
        case EventKind::TouchDown: {
            Finger* finger = FindFinger(event.code);
            if (finger != nullptr && finger->ended) {
                return false;  // the same finger id again: its end is seen first
            }
            if (finger != nullptr) {
                finger->position = event.value;  // a repeated down counts as a move
                return true;
            }
            Finger added;
            added.id = event.code;
            added.position = event.value;
            added.lastFramePosition = event.value;
            added.began = true;
            fingers_.push_back(added);
            return true;
        }
        case EventKind::TouchMove:
            // A move for a finger that is unknown or has ended is consumed without effect, so it
            // can't create a touch.
            if (Finger* finger = FindFinger(event.code); finger != nullptr && !finger->ended) {
                finger->position = event.value;
            }
            return true;
        case EventKind::TouchUp:
        case EventKind::TouchCancel: {
            Finger* finger = FindFinger(event.code);
            // Nothing is down under this id, so the event is used up instead of waiting in the
            // queue.
            if (finger == nullptr || finger->ended) {
                return true;
            }
            if (finger->began) {
                return false;  // down and up between two frames: up in the next frame
            }
            finger->ended = true;
            finger->canceled = event.kind == EventKind::TouchCancel;
            // A cancel carries no position, so the finger keeps its last known one.
            if (event.kind == EventKind::TouchUp) {
                finger->position = event.value;
            }
            return true;
        }
        case EventKind::MouseMove:
            mousePosition_ = event.value;
            return true;
        case EventKind::Wheel:
            // Turns add up within a frame: two events of 1 read as 2.
            wheel_ += event.value;
            return true;
        case EventKind::ButtonDown:
        case EventKind::ButtonUp:
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            const bool isButton = event.kind == EventKind::ButtonDown || event.kind == EventKind::ButtonUp;
            const bool down = event.kind == EventKind::ButtonDown || event.kind == EventKind::KeyDown;
            const auto index = static_cast<size_t>(event.code);
            // One rule serves buttons and keys: a press and a release of the same index never
            // share a frame. Down and up fed together set held and pressed now; the up is refused
            // and, next frame, clears held and sets released.
            auto apply = [&](auto& held, auto& pressed, auto& released) {
                if (down) {
                    if (released.test(index)) {
                        return false;
                    }
                    // A repeated down while already held is consumed without a second press, so
                    // key repeat doesn't show as new presses.
                    if (!held.test(index)) {
                        held.set(index);
                        pressed.set(index);
                    }
                } else {
                    if (pressed.test(index)) {
                        return false;
                    }
                    // An up without a matching down reports no release.
                    if (held.test(index)) {
                        held.reset(index);
                        released.set(index);
                    }
                }
                return true;
            };
            return isButton ? apply(buttonsHeld_, buttonsPressed_, buttonsReleased_)
                            : apply(keysHeld_, keysPressed_, keysReleased_);
        }
    }
    return true;
}

}  // namespace engine
