#pragma once

#include "engine/events/event.h"
#include "puzzle/pieces/decor_base_object.h"

namespace InGame {

// A bush on a car: the car's match or hit counts the bush off its goal at once; the bush then flies
// to the goal icon and, once there, the goal panel refreshes.
class SnowController final : public DecorBaseObject {
  public:
    SnowController() { type = TCars::Snow; }

    void Remove() override;

    // A bush has reached the goal icon.
    [[nodiscard]] static engine::EventView<> OnChangeCountTranport() {
        return onChangeCountTranport().View();
    }

  private:
    static engine::Event<>& onChangeCountTranport();
    bool removed_ = false;
};

}  // namespace InGame
