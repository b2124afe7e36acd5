#pragma once

#include "puzzle/pieces/blockade_base_object.h"

namespace InGame {

// A plain lock on a car (placed by the level, or by a road sign on the car that stopped there). It
// never hears matches beside it: only the match or the special vehicle that takes its car frees it.
class BlockadeController final : public BlockadeBaseObject {
  public:
    BlockadeController() { type = TCars::Blockade; }
};

}  // namespace InGame
