#pragma once

#include "engine/time/clock.h"

namespace engine {

// The clocks of one world. Written by the frame loop; read through Time.
struct TimeState {
    double time = 0.0;                  // scaled game time, s
    double unscaledTime = 0.0;          // frame time without the scale, s
    double realtimeSinceStartup = 0.0;  // real time, s: the frames' unclamped elapsed time
    float deltaTime = 0.0f;             // this frame's scaled time, s
    float unscaledDeltaTime = 0.0f;     // this frame's unscaled time, s (clamped to the frame limit)
    float fixedDeltaTime = 0.02f;       // one fixed step, s
    float timeScale = 1.0f;
    int frameCount = 0;  // frames begun so far; 1 during the first frame
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;  // scaled time not yet spent on fixed steps, s
};

// The clocks the game reads: game time (scaled, stopped at scale 0), unscaled frame time, real time
// and the wall clock. Reads the current world's clocks, which advance once at the start of each
// frame, before any hook runs; a frame longer than the world's limit counts as the limit.
class Time {
  public:
    // This frame's scaled time; inside FixedUpdate, the fixed step.
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float time();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static float timeScale();
    [[nodiscard]] static int frameCount();

    // A negative or non-finite scale is refused with a warning: it would run time backwards.
    static void SetTimeScale(float scale);
    // Must be positive and finite; otherwise refused with a warning.
    static void SetFixedDeltaTime(float seconds);

    // The wall clock's local date and time.
    [[nodiscard]] static LocalDateTime Now();
};

}  // namespace engine
