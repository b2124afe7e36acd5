#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "puzzle/rules/transport_counter.h"

namespace InGame {

// The goal counters of the running level. They follow the board: every moving piece that registers
// adds 1 to its type and every one that leaves takes 1 away, and obstacles move their own goals. A
// level is of the special class once one of its special counters has been touched; it is won when
// the counters of its class are all 0 (the spawner checks).
class CounterController final : public engine::Component {
  public:
    // The level's counters; null when no level runs.
    [[nodiscard]] static CounterController* Instance() { return instance().Get(); }
    // Whether the running level is of the special class.
    [[nodiscard]] static bool GetIsSpecial() { return isSpecial(); }
    // Cow, Snow, Airplane, Truck, BrokenCar and Grass are special goals; the rest are normal.
    [[nodiscard]] static bool CheckIsSpecial(TCars type);

    // --- On the running level's counters (nothing without a level)
    // For every counter of that name: its max grows by `max` and its count by `value`, never below 0.
    static void Set(TCars name, int value, int max);
    // The first counter of that name; null when there is none. Valid until the counters change.
    [[nodiscard]] static const TransportCounter* Get(TCars name);
    // No counter of that class (special or normal) is above 0.
    [[nodiscard]] static bool IsEmpty(bool special);

    std::vector<TransportCounter> counters;  // level data

  private:
    // Takes Instance and starts the level as of the normal class.
    void Awake() override;

    static engine::Ref<CounterController>& instance();
    // The running level is of the special class.
    static bool& isSpecial();
};

}  // namespace InGame
