/*
 * Plays a gesture by queueing pointer events on the input system and calling the step callback
 * after each batch, so that every batch is taken in by a frame of its own. Screen and world forms
 * of taps, drags and pinches share TapAt, DragAlong and PinchAt, where a point is turned into
 * screen pixels just before it is sent. The order is fixed: press, step, move or hold, step,
 * release, step. Calls return only after the frames have been run through the callback.
 */
#include "engine/input/gesture_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input_system.h"
#include "engine/platform/assert.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kLeftButton = 0;

// A button event carries no position, so the mouse is moved to the point first; a touch event
// brings its own.
void Down(InputSystem& input, GesturePointer pointer, Vector2 at) {
    if (pointer == GesturePointer::Touch) {
        input.TouchDown(kFinger, at);
    } else {
        input.MouseMove(at);
        input.MouseButtonDown(kLeftButton);
    }
}

void Move(InputSystem& input, GesturePointer pointer, Vector2 at) {
    if (pointer == GesturePointer::Touch) {
        input.TouchMove(kFinger, at);
    } else {
        input.MouseMove(at);
    }
}

void Up(InputSystem& input, GesturePointer pointer, Vector2 at) {
    if (pointer == GesturePointer::Touch) {
        input.TouchUp(kFinger, at);
    } else {
        // The pointer is placed again because the release point may differ from the last one sent,
        // for instance when the camera moved under a world point.
        input.MouseMove(at);
        input.MouseButtonUp(kLeftButton);
    }
}

}  // namespace

// The input system is kept by address and has to outlive the player. The frame time must be above
// zero, since FramesFor divides by it.
GesturePlayer::GesturePlayer(InputSystem& input, double frameTime, StepFrames step)
    : input_(&input), frameTime_(frameTime), step_(std::move(step)) {}

Vector2 GesturePlayer::ToScreen(Vector3 world) {
    const Camera* camera = Camera::main();
    HAYLOFT_ASSERT(camera != nullptr, "a gesture in world points needs a camera tagged MainCamera");
    return camera->WorldToScreenPoint(world);
}

// Rounds to the nearest frame, with a floor of one: at 1/60 s per frame, 0.1 s gives 6 frames,
// while 0.005 s rounds to 0 and becomes 1.
int GesturePlayer::FramesFor(double seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / frameTime_)));
}

void GesturePlayer::TapAt(Vector3 point, Space space, GesturePointer pointer, double holdSeconds) {
    // Evaluated once for the press and again for the release, so a world point is projected with
    // the camera as it stands at each of them.
    auto screen = [&] { return space == Space::World ? ToScreen(point) : Vector2(point); };
    InputSystem& input = *input_;
    Down(input, pointer, screen());
    step_(1);
    // Without a hold the tap takes two frames, one down and one up. The test is needed because
    // FramesFor(0) would still add a frame.
    if (holdSeconds > 0.0) {
        step_(FramesFor(holdSeconds));
    }
    Up(input, pointer, screen());
    step_(1);
}

void GesturePlayer::DragAlong(Vector3 from, Vector3 to, Space space, double seconds, GesturePointer pointer) {
    auto screen = [&](Vector3 p) { return space == Space::World ? ToScreen(p) : Vector2(p); };
    InputSystem& input = *input_;
    Down(input, pointer, screen(from));
    // The press gets its own frame; a move queued with it would overwrite the finger's position
    // before Began is reported.
    step_(1);
    const int frames = FramesFor(seconds);
    for (int k = 1; k <= frames; ++k) {
        // Counting from 1 skips the start point, already sent, and ends at exactly 1: with 4
        // frames t is 0.25, 0.5, 0.75, 1. The target is thus reached while still pressed, before
        // the release.
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        Move(input, pointer, screen(Vector3::Lerp(from, to, t)));
        step_(1);
    }
    Up(input, pointer, screen(to));
    step_(1);
}

void GesturePlayer::PinchAt(Vector3 center, Space space, float fromDistance, float toDistance,
                            double seconds) {
    // In world points the distances are world units too: both fingers are placed in the world.
    auto screen = [&](float distance, float side) {
        // Each finger sits half the distance from the center along x: center x 100 and distance 40
        // give 80 and 120.
        const Vector3 p = center + Vector3(side * distance * 0.5f, 0.0f, 0.0f);
        return space == Space::World ? ToScreen(p) : Vector2(p);
    };
    InputSystem& input = *input_;
    input.TouchDown(kFinger, screen(fromDistance, -1.0f));
    input.TouchDown(kSecondFinger, screen(fromDistance, 1.0f));
    step_(1);
    const int frames = FramesFor(seconds);
    for (int k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        const float distance = fromDistance + (toDistance - fromDistance) * t;
        input.TouchMove(kFinger, screen(distance, -1.0f));
        input.TouchMove(kSecondFinger, screen(distance, 1.0f));
        step_(1);
    }
    input.TouchUp(kFinger, screen(toDistance, -1.0f));
    input.TouchUp(kSecondFinger, screen(toDistance, 1.0f));
    step_(1);
}

void GesturePlayer::Tap(Vector2 point, GesturePointer pointer, double holdSeconds) {
    TapAt(point, Space::Screen, pointer, holdSeconds);
}

void GesturePlayer::DoubleTap(Vector2 point, GesturePointer pointer, double gapSeconds) {
    Tap(point, pointer);
    // These frames come after the first tap's release frame, and even a gap of zero leaves one
    // idle frame between the taps.
    step_(FramesFor(gapSeconds));
    Tap(point, pointer);
}

void GesturePlayer::Drag(Vector2 from, Vector2 to, double seconds, GesturePointer pointer) {
    DragAlong(from, to, Space::Screen, seconds, pointer);
}

void GesturePlayer::Pinch(Vector2 center, float fromDistance, float toDistance, double seconds) {
    PinchAt(center, Space::Screen, fromDistance, toDistance, seconds);
}

void GesturePlayer::Scroll(Vector2 point, float wheelDelta) {
    InputSystem& input = *input_;
    input.MouseMove(point);
    // The wheel total is cleared at each input step, so the turn is visible for a single frame.
    input.MouseWheel({0.0f, wheelDelta});
    step_(1);
}

void GesturePlayer::TapWorld(Vector3 point, GesturePointer pointer, double holdSeconds) {
    TapAt(point, Space::World, pointer, holdSeconds);
}

void GesturePlayer::DoubleTapWorld(Vector3 point, GesturePointer pointer, double gapSeconds) {
    TapWorld(point, pointer);
    step_(FramesFor(gapSeconds));
    TapWorld(point, pointer);
}

void GesturePlayer::DragWorld(Vector3 from, Vector3 to, double seconds, GesturePointer pointer) {
    DragAlong(from, to, Space::World, seconds, pointer);
}

void GesturePlayer::PinchWorld(Vector3 center, float fromDistance, float toDistance, double seconds) {
    PinchAt(center, Space::World, fromDistance, toDistance, seconds);
}

}  // namespace engine
