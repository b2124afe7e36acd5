/*
 * Answers input queries by looking up the current InputSystem on each call and forwarding to its
 * snapshot, so no state is kept here. When there is no current system, queries fall back to false,
 * zero or an empty span instead of failing. Key queries by name are first translated to a key code
 * and then take the same path as those by code.
 */
#include "engine/input/input.h"

#include <string>

#include "engine/input/input_system.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// An unknown name becomes KeyCode::None, which the input system rejects as a key, so the query
// reads false. The warning is issued on every such call, which means once a frame for a query made
// in each Update.
KeyCode KeyByName(std::string_view name) {
    if (const auto key = KeyCodeFromName(name)) {
        return *key;
    }
    Log::Warning("Unknown key name '" + std::string(name) + "'");
    return KeyCode::None;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    const auto all = touches();
    // Without an input system the span is empty, so no index passes, not even 0.
    HAYLOFT_ASSERT(index >= 0 && static_cast<size_t>(index) < all.size(), "touch index out of range");
    return all[static_cast<size_t>(index)];
}

// The span points into the input system's own list rather than a copy; keep a Touch by value to
// compare it across frames.
std::span<const Touch> Input::touches() {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? input->touches() : std::span<const Touch>();
}

Vector3 Input::mousePosition() {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? Vector3(input->mousePosition()) : Vector3::zero();
}

bool Input::mousePresent() {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->mousePresent();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->MouseButtonHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->MouseButtonPressed(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->MouseButtonReleased(button);
}

Vector2 Input::mouseScrollDelta() {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? input->mouseScrollDelta() : Vector2::zero();
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->KeyPressed(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->KeyReleased(key);
}

bool Input::GetKey(std::string_view name) {
    return GetKey(KeyByName(name));
}

bool Input::GetKeyDown(std::string_view name) {
    return GetKeyDown(KeyByName(name));
}

bool Input::GetKeyUp(std::string_view name) {
    return GetKeyUp(KeyByName(name));
}

// Held mouse buttons count as well as keys, and it stays true for as long as one is down.
bool Input::anyKey() {
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->anyKey();
}

}  // namespace engine
