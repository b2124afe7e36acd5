#pragma once

#include "puzzle/pieces/blockade_base_object.h"

namespace InGame {

// A tarpaulin over a car: it hides the car's colour (a colour query of the cell answers a colour
// drawn from the spawner's list), and the car neither moves nor matches until a match beside it
// (distance 1 or less) or a hit of its car takes the tarpaulin off.
class TarpaliunController final : public BlockadeBaseObject {
  public:
    TarpaliunController() { type = TCars::Tarpaliun; }

    void CheckMatch(const std::vector<MatchTile>& matchTiles) override;
    void Check() { Remove(); }

  protected:
    [[nodiscard]] bool HearsMatches() const override { return true; }
};

}  // namespace InGame
