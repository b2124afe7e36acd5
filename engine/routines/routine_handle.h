#pragma once

#include <cstdint>

namespace engine {

// Names a started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Names a pending delayed call (Invoke, InvokeRepeating).
struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const InvokeHandle&) const = default;
};

}  // namespace engine
