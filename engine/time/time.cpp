/*
 * Looks up the current world's TimeState on each call, so results follow whichever world is
 * current and nothing is cached here. The setters test a value before storing it, leaving the old
 * one in force when they refuse.
 */
#include "engine/time/time.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace engine {
namespace {
TimeState& State() {
    return World::Current().time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    // The sum is kept as a double and narrowed only on return, so rounding to float does not build
    // up over frames.
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
int Time::frameCount() {
    return State().frameCount;
}

void Time::SetTimeScale(float scale) {
    // The finite test also catches NaN, for which the comparison alone would be false. Zero passes
    // and stops game time.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("Time scale must be zero or more; kept " + std::to_string(State().timeScale));
        return;
    }
    State().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Zero is refused here, unlike for the scale: such a step would use up none of the accumulated
    // time.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Warning("Fixed step must be positive; kept " + std::to_string(State().fixedDeltaTime));
        return;
    }
    State().fixedDeltaTime = seconds;
}

LocalDateTime Time::Now() {
    return World::Current().clock().Now();
}

}  // namespace engine
