#pragma once

// Time on a clip that may loop: which events and loop ends a step of playback crosses. Shared by
// the animator and the skeletal runtime. Nothing outside engine/animation/ includes this.

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::detail {

// A step this long is cut to its last rounds, so that a tiny looping clip cannot stall a frame.
inline constexpr double kMaxRoundsPerStep = 1000.0;

// Moving from `from` to `to` (s of playback since the clip began, from <= to), calls, in time order:
// onEvent(i) for every event i whose time (timeOf(i), 0..length, events sorted by time) is reached,
// and onRoundEnd() each time the clip reaches its end: at every multiple of the length when it
// loops, once at the length when it does not. A time is reached when from < it <= to, or when it
// equals `from` and `fromStart` says playback has just begun there (events at 0 fire at the start).
template <class TimeOf, class OnEvent, class OnRoundEnd>
void ForEachCrossed(std::size_t eventCount, TimeOf timeOf, double length, bool loop, double from, double to,
                    bool fromStart, OnEvent onEvent, OnRoundEnd onRoundEnd) {
    auto reached = [&](double t) { return (t > from || (fromStart && t == from)) && t <= to; };
    if (length <= 0.0 || !loop) {
        for (std::size_t i = 0; i < eventCount; ++i) {
            if (reached(std::min<double>(timeOf(i), std::max(length, 0.0)))) {
                onEvent(i);
            }
        }
        if (reached(std::max(length, 0.0))) {
            onRoundEnd();
        }
        return;
    }
    double first = std::floor(from / length);
    const double last = std::floor(to / length);
    if (last - first > kMaxRoundsPerStep) {
        first = last - kMaxRoundsPerStep;
    }
    for (double round = first; round <= last; round += 1.0) {
        const double base = round * length;
        for (std::size_t i = 0; i < eventCount; ++i) {
            if (reached(base + timeOf(i))) {
                onEvent(i);
            }
        }
        if (reached(base + length)) {
            onRoundEnd();
        }
    }
}

}  // namespace engine::detail
