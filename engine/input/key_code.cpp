/*
 * Translates between key codes and their text names through one constant table. Both directions
 * read the same entries, so a name given out for a key can be read back, except "none", which is
 * never accepted as a key. Reading ignores case and takes one extra alias.
 */
#include "engine/input/key_code.h"

#include <cctype>

#include "engine/serial/enum_names.h"

namespace engine {
namespace {

// The names the scripts and the log use.
constexpr auto kNames = MakeEnumNames<KeyCode>({
    {KeyCode::None, "none"},
    {KeyCode::A, "a"},
    {KeyCode::B, "b"},
    {KeyCode::C, "c"},
    {KeyCode::D, "d"},
    {KeyCode::E, "e"},
    {KeyCode::F, "f"},
    {KeyCode::G, "g"},
    {KeyCode::H, "h"},
    {KeyCode::I, "i"},
    {KeyCode::J, "j"},
    {KeyCode::K, "k"},
    {KeyCode::L, "l"},
    {KeyCode::M, "m"},
    {KeyCode::N, "n"},
    {KeyCode::O, "o"},
    {KeyCode::P, "p"},
    {KeyCode::Q, "q"},
    {KeyCode::R, "r"},
    {KeyCode::S, "s"},
    {KeyCode::T, "t"},
    {KeyCode::U, "u"},
    {KeyCode::V, "v"},
    {KeyCode::W, "w"},
    {KeyCode::X, "x"},
    {KeyCode::Y, "y"},
    {KeyCode::Z, "z"},
    {KeyCode::Alpha0, "0"},
    {KeyCode::Alpha1, "1"},
    {KeyCode::Alpha2, "2"},
    {KeyCode::Alpha3, "3"},
    {KeyCode::Alpha4, "4"},
    {KeyCode::Alpha5, "5"},
    {KeyCode::Alpha6, "6"},
    {KeyCode::Alpha7, "7"},
    {KeyCode::Alpha8, "8"},
    {KeyCode::Alpha9, "9"},
    {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},
    {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"},
    {KeyCode::F9, "f9"},
    {KeyCode::F10, "f10"},
    {KeyCode::F11, "f11"},
    {KeyCode::F12, "f12"},
    {KeyCode::Space, "space"},
    {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Delete, "delete"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftAlt, "left alt"},
    {KeyCode::RightAlt, "right alt"},
});
// Adding a key code without extending the table stops the build here, instead of leaving a key
// that can't be found by name.
static_assert(kNames.size() == static_cast<size_t>(KeyCode::Count), "one name per key code");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Also keeps the loop within both strings, and rules out partial matches: "left" doesn't match
    // "left shift".
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative values other than EOF, which
        // a plain char can hold for non-ASCII text.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A code without an entry also reads "none", so the result alone doesn't tell it from
// KeyCode::None.
std::string_view KeyCodeName(KeyCode key) {
    return kNames.NameOr(key, "none");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const EnumEntry<KeyCode>& entry : kNames.entries()) {
        // Skipping None makes the text "none" fail like an unknown name, so callers get either a
        // real key or nothing. An empty name matches no entry.
        if (entry.value != KeyCode::None && EqualsIgnoringCase(entry.name, name)) {
            return entry.value;
        }
    }
    // An alias for reading only: "Enter" gives KeyCode::Return, whose name is then written as
    // "return".
    if (EqualsIgnoringCase(name, "enter")) {
        return KeyCode::Return;
    }
    return std::nullopt;
}

}  // namespace engine
