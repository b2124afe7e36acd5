#pragma once

#include <chrono>

namespace engine {

// The device's local date and time (no time zone attached), to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Builds a local date and time from its parts; the parts are not checked.
[[nodiscard]] LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);

// The wall clock. The game reads it through Time::Now(); the app uses SystemClock, tests a FixedClock.
class Clock {
  public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual LocalDateTime Now() const = 0;
};

// Local time of the machine.
class SystemClock final : public Clock {
  public:
    [[nodiscard]] LocalDateTime Now() const override;
};

// A clock that stands still until told otherwise.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(LocalDateTime start) : now_(start) {}

    [[nodiscard]] LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime value) { now_ = value; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }

  private:
    LocalDateTime now_;
};

}  // namespace engine
