/*
 * Keeps the running level's goal counts behind static calls that reach the current component
 * through a per-world reference. Set changes the counts and may mark the level as special, while
 * Get and IsEmpty only read. Without a component Set does nothing, Get returns null and IsEmpty
 * returns true.
 */
#include "puzzle/rules/counter_controller.h"

#include <algorithm>

#include "engine/core/per_world.h"

namespace InGame {

engine::Ref<CounterController>& CounterController::instance() {
    static engine::PerWorld<engine::Ref<CounterController>> ref;
    return *ref;
}

bool& CounterController::isSpecial() {
    static engine::PerWorld<bool> special;
    return *special;
}

void CounterController::Awake() {
    instance() = this;
    // The flag lives in the world, not in the component, so without this reset a special level
    // would leave the next one marked special.
    isSpecial() = false;
}

bool CounterController::CheckIsSpecial(TCars type) {
    switch (type) {
        case TCars::Cow:
        case TCars::Snow:
        case TCars::Airplane:
        case TCars::Truck:
        case TCars::BrokenCar:
        case TCars::Grass:
            return true;
        default:
            return false;
    }
}

void CounterController::Set(TCars name, int value, int max) {
    CounterController* self = Instance();
    if (self == nullptr) {
        return;
    }
    for (TransportCounter& counter : self->counters) {
        if (counter.name != name) {
            continue;
        }
        counter.max += max;
        // A count of 1 with a value of -3 ends at 0, not -2; max takes its change without a limit.
        counter.count = std::max(0, counter.count + value);
        // This reads the counter's own flag, whereas IsEmpty sorts counters by type through
        // CheckIsSpecial. A call with value 0 marks the level too.
        if (counter.isSpecial) {
            isSpecial() = true;
        }
    }
}

const TransportCounter* CounterController::Get(TCars name) {
    const CounterController* self = Instance();
    if (self == nullptr) {
        return nullptr;
    }
    for (const TransportCounter& counter : self->counters) {
        if (counter.name == name) {
            return &counter;
        }
    }
    return nullptr;
}

bool CounterController::IsEmpty(bool special) {
    const CounterController* self = Instance();
    if (self == nullptr) {
        return true;
    }
    return std::none_of(self->counters.begin(), self->counters.end(), [special](const TransportCounter& c) {
        return c.count != 0 && CheckIsSpecial(c.name) == special;
    });
}

}  // namespace InGame
