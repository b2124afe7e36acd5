#pragma once

#include "puzzle/pieces/base_object.h"

namespace InGame {

// A rail cell of a grain truck's track: it starts free and passable, and holds nothing itself.
class RailRoadController final : public BaseObject {
  public:
    // Marks its cell free, unless a piece already holds it (the truck at the track's start).
    void Init() override;
    [[nodiscard]] bool HoldsItsCell() const override { return true; }
};

}  // namespace InGame
