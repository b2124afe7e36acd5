#include "engine/testing/gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/platform/assert.h"
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"

namespace engine::test {
namespace {

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kLeftButton = 0;

void Down(InputSystem& input, Pointer pointer, Vector2 at) {
    if (pointer == Pointer::Touch) {
        input.TouchDown(kFinger, at);
    } else {
        input.MouseMove(at);
        input.MouseButtonDown(kLeftButton);
    }
}

void Move(InputSystem& input, Pointer pointer, Vector2 at) {
    if (pointer == Pointer::Touch) {
        input.TouchMove(kFinger, at);
    } else {
        input.MouseMove(at);
    }
}

void Up(InputSystem& input, Pointer pointer, Vector2 at) {
    if (pointer == Pointer::Touch) {
        input.TouchUp(kFinger, at);
    } else {
        input.MouseMove(at);
        input.MouseButtonUp(kLeftButton);
    }
}

}  // namespace

Vector2 Gestures::ToScreen(Vector3 world) {
    const Camera* camera = Camera::main();
    HAYLOFT_ASSERT(camera != nullptr, "a gesture in world points needs a camera tagged MainCamera");
    return camera->WorldToScreenPoint(world);
}

int Gestures::FramesFor(double seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / harness_->frameTime())));
}

void Gestures::TapAt(Vector3 point, Space space, Pointer pointer, double holdSeconds) {
    auto screen = [&] { return space == Space::World ? ToScreen(point) : Vector2(point); };
    InputSystem& input = harness_->input();
    Down(input, pointer, screen());
    harness_->Step();
    if (holdSeconds > 0.0) {
        harness_->Step(FramesFor(holdSeconds));
    }
    Up(input, pointer, screen());
    harness_->Step();
}

void Gestures::DragAlong(Vector3 from, Vector3 to, Space space, double seconds, Pointer pointer) {
    auto screen = [&](Vector3 p) { return space == Space::World ? ToScreen(p) : Vector2(p); };
    InputSystem& input = harness_->input();
    Down(input, pointer, screen(from));
    harness_->Step();
    const int frames = FramesFor(seconds);
    for (int k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        Move(input, pointer, screen(Vector3::Lerp(from, to, t)));
        harness_->Step();
    }
    Up(input, pointer, screen(to));
    harness_->Step();
}

void Gestures::PinchAt(Vector3 center, Space space, float fromDistance, float toDistance, double seconds) {
    // In world points the distances are world units too: both fingers are placed in the world.
    auto screen = [&](float distance, float side) {
        const Vector3 p = center + Vector3(side * distance * 0.5f, 0.0f, 0.0f);
        return space == Space::World ? ToScreen(p) : Vector2(p);
    };
    InputSystem& input = harness_->input();
    input.TouchDown(kFinger, screen(fromDistance, -1.0f));
    input.TouchDown(kSecondFinger, screen(fromDistance, 1.0f));
    harness_->Step();
    const int frames = FramesFor(seconds);
    for (int k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        const float distance = fromDistance + (toDistance - fromDistance) * t;
        input.TouchMove(kFinger, screen(distance, -1.0f));
        input.TouchMove(kSecondFinger, screen(distance, 1.0f));
        harness_->Step();
    }
    input.TouchUp(kFinger, screen(toDistance, -1.0f));
    input.TouchUp(kSecondFinger, screen(toDistance, 1.0f));
    harness_->Step();
}

void Gestures::Tap(Vector2 point, Pointer pointer, double holdSeconds) {
    TapAt(point, Space::Screen, pointer, holdSeconds);
}

void Gestures::DoubleTap(Vector2 point, Pointer pointer, double gapSeconds) {
    Tap(point, pointer);
    harness_->Step(FramesFor(gapSeconds));
    Tap(point, pointer);
}

void Gestures::Drag(Vector2 from, Vector2 to, double seconds, Pointer pointer) {
    DragAlong(from, to, Space::Screen, seconds, pointer);
}

void Gestures::Pinch(Vector2 center, float fromDistance, float toDistance, double seconds) {
    PinchAt(center, Space::Screen, fromDistance, toDistance, seconds);
}

void Gestures::Scroll(Vector2 point, float wheelDelta) {
    InputSystem& input = harness_->input();
    input.MouseMove(point);
    input.MouseWheel({0.0f, wheelDelta});
    harness_->Step();
}

void Gestures::TapWorld(Vector3 point, Pointer pointer, double holdSeconds) {
    TapAt(point, Space::World, pointer, holdSeconds);
}

void Gestures::DoubleTapWorld(Vector3 point, Pointer pointer, double gapSeconds) {
    TapWorld(point, pointer);
    harness_->Step(FramesFor(gapSeconds));
    TapWorld(point, pointer);
}

void Gestures::DragWorld(Vector3 from, Vector3 to, double seconds, Pointer pointer) {
    DragAlong(from, to, Space::World, seconds, pointer);
}

void Gestures::PinchWorld(Vector3 center, float fromDistance, float toDistance, double seconds) {
    PinchAt(center, Space::World, fromDistance, toDistance, seconds);
}

}  // namespace engine::test
