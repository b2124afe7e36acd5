/*
 * Builds zone-free local times from calendar parts, and reads the machine's clock into the same
 * form.
 */
#include "engine/time/clock.h"

#include <ctime>

namespace engine {

LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                          std::chrono::day{static_cast<unsigned>(day)}};
    // The time parts are added as durations, so they carry over: hour 24 gives midnight of the
    // next day.
    return LocalDateTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same reading as the seconds, since std::tm holds no fraction.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec) +
           (ms.count() < 0 ? ms + seconds{1} : ms);
}

}  // namespace engine
