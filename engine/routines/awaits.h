#pragma once

#include <functional>
#include <utility>

#include "engine/routines/routine.h"

namespace engine {

namespace detail {
enum class WaitKind { NextFrame, Seconds, SecondsRealtime, FixedStep, EndOfFrame, Until, While };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
};

// Parks the suspended routine until the wait is over.
void Suspend(Routine::Handle handle, WaitRequest request);

template <WaitKind Kind>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { Suspend(handle, WaitRequest{Kind, 0.0, {}}); }
    void await_resume() const noexcept {}
};

template <WaitKind Kind>
struct TimedWait {
    explicit TimedWait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { Suspend(handle, WaitRequest{Kind, seconds, {}}); }
    void await_resume() const noexcept {}
    float seconds;
};

template <WaitKind Kind>
struct ConditionWait {
    explicit ConditionWait(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        Suspend(handle, WaitRequest{Kind, 0.0, std::move(predicate)});
    }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};
}  // namespace detail

// Every wait lasts at least until the next frame, except WaitFixedStep and WaitEndOfFrame, which
// may end in the frame they began in (at its next fixed step or at its end).

// Resumes after Update of the next frame.
struct NextFrame : detail::SimpleWait<detail::WaitKind::NextFrame> {};

// Resumes after the next fixed step's FixedUpdate calls. None run while the time scale is 0.
struct WaitFixedStep : detail::SimpleWait<detail::WaitKind::FixedStep> {};

// Resumes at the end of the frame, after rendering.
struct WaitEndOfFrame : detail::SimpleWait<detail::WaitKind::EndOfFrame> {};

// Resumes after Update once this much game time (scaled) has passed.
struct WaitSeconds : detail::TimedWait<detail::WaitKind::Seconds> {
    using TimedWait::TimedWait;
};

// Resumes after Update once this much real time has passed, whatever the time scale.
struct WaitSecondsRealtime : detail::TimedWait<detail::WaitKind::SecondsRealtime> {
    using TimedWait::TimedWait;
};

// Tested after Update of every frame from the next one on; resumes when it holds.
struct WaitUntil : detail::ConditionWait<detail::WaitKind::Until> {
    using ConditionWait::ConditionWait;
};

// Tested after Update of every frame from the next one on; resumes when it no longer holds.
struct WaitWhile : detail::ConditionWait<detail::WaitKind::While> {
    using ConditionWait::ConditionWait;
};

}  // namespace engine
