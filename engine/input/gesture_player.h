#pragma once

#include <functional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class InputSystem;

// What performs a gesture: a finger (id 0, and 1 for a pinch's second finger) or the mouse's left
// button.
enum class GesturePointer { Touch, Mouse };

// Played gestures, for the harness and the game's scripted runs: each feeds the input system and
// steps the frames it lasts, so that when it returns its last frame has run. Screen points are
// pixels, origin bottom-left; the *World forms take world points and turn them into screen points
// through the main camera in every frame of the gesture (so a world drag follows its world path even
// if the camera moves), and assert that there is a main camera.
//
// Frame by frame (F = the frame time, n = max(1, round(seconds / F))):
//
// | gesture              | frame 1           | frames 2 .. n+1                 | last frame          |
// |----------------------|-------------------|---------------------------------|---------------------|
// | Tap(p)               | down at p (Began) | held still for `holdSeconds`    | up at p (Ended)     |
// | DoubleTap(p)         | a Tap, then `gapSeconds` of frames without input, then a second Tap    |
// | Drag(a, b, seconds)  | down at a (Began) | frame k moves to a+(b-a)*k/n    | up at b (Ended)     |
// | Pinch(c, d0, d1, s)  | two fingers down at c -/+ (d0/2, 0) | their distance goes d0 -> d1 | both up   |
// | Scroll(p, dy)        | the pointer moves to p and the wheel turns by dy, in one frame          |
class GesturePlayer {
  public:
    // Runs that many whole frames of `frameTime` seconds.
    using StepFrames = std::function<void(int frames)>;

    GesturePlayer(InputSystem& input, double frameTime, StepFrames step);

    // --- Screen points
    void Tap(Vector2 point, GesturePointer pointer = GesturePointer::Touch, double holdSeconds = 0.0);
    void DoubleTap(Vector2 point, GesturePointer pointer = GesturePointer::Touch, double gapSeconds = 0.1);
    void Drag(Vector2 from, Vector2 to, double seconds, GesturePointer pointer = GesturePointer::Touch);
    void Pinch(Vector2 center, float fromDistance, float toDistance, double seconds);
    void Scroll(Vector2 point, float wheelDelta);

    // --- World points, through the main camera
    void TapWorld(Vector3 point, GesturePointer pointer = GesturePointer::Touch, double holdSeconds = 0.0);
    void DoubleTapWorld(Vector3 point, GesturePointer pointer = GesturePointer::Touch,
                        double gapSeconds = 0.1);
    void DragWorld(Vector3 from, Vector3 to, double seconds, GesturePointer pointer = GesturePointer::Touch);
    void PinchWorld(Vector3 center, float fromDistance, float toDistance, double seconds);

    // The screen point of a world point through the main camera.
    [[nodiscard]] static Vector2 ToScreen(Vector3 world);
    // The whole frames a gesture part of that many seconds lasts: at least one.
    [[nodiscard]] int FramesFor(double seconds) const;

  private:
    enum class Space { Screen, World };
    void TapAt(Vector3 point, Space space, GesturePointer pointer, double holdSeconds);
    void DragAlong(Vector3 from, Vector3 to, Space space, double seconds, GesturePointer pointer);
    void PinchAt(Vector3 center, Space space, float fromDistance, float toDistance, double seconds);

    InputSystem* input_;
    double frameTime_;
    StepFrames step_;
};

}  // namespace engine
