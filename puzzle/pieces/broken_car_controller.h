#pragma once

#include "engine/events/event.h"
#include "puzzle/pieces/counter_base_object.h"

namespace InGame {

// A broken car: it counts itself into its goal when placed and goes, without an animation, at the
// last of its hits from matches beside it; it shows the hits left. The special vehicles do not
// reach it.
class BrokenCarController final : public CounterBaseObject {
  public:
    BrokenCarController() { type = TCars::BrokenCar; }

    void Check() override;

    // A broken car has gone; the goal panel refreshes.
    [[nodiscard]] static engine::EventView<> OnChangeCountTranport() {
        return onChangeCountTranport().View();
    }

  private:
    static engine::Event<>& onChangeCountTranport();
};

}  // namespace InGame
