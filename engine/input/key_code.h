#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game can read: those of a desktop keyboard that the window and the scripts pass on.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count,  // not a key: the number of key codes
};

// The key's name as scripts and Input::GetKey write it ("a", "1", "f1", "space", "left shift").
[[nodiscard]] std::string_view KeyCodeName(KeyCode key);
// The key with that name, whatever its letter case; empty for a name no key has.
[[nodiscard]] std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
