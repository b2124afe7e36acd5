#include "engine/input/key_code.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr auto kCount = static_cast<size_t>(KeyCode::Count);

constexpr std::array<std::string_view, kCount> kNames = {
    "none",     "a",         "b",    "c",    "d",     "e",          "f",           "g",         "h",
    "i",        "j",         "k",    "l",    "m",     "n",          "o",           "p",         "q",
    "r",        "s",         "t",    "u",    "v",     "w",          "x",           "y",         "z",
    "0",        "1",         "2",    "3",    "4",     "5",          "6",           "7",         "8",
    "9",        "f1",        "f2",   "f3",   "f4",    "f5",         "f6",          "f7",        "f8",
    "f9",       "f10",       "f11",  "f12",  "space", "return",     "escape",      "backspace", "tab",
    "delete",   "up",        "down", "left", "right", "left shift", "right shift", "left ctrl", "right ctrl",
    "left alt", "right alt",
};
static_assert(kNames.back() == "right alt", "one name per key code");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < kCount ? kNames[index] : std::string_view("none");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kCount; ++i) {
        if (EqualsIgnoringCase(kNames[i], name)) {
            return static_cast<KeyCode>(i);
        }
    }
    if (EqualsIgnoringCase(name, "enter")) {
        return KeyCode::Return;
    }
    return std::nullopt;
}

}  // namespace engine
