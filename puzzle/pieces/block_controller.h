#pragma once

#include "puzzle/pieces/base_object.h"

namespace InGame {

// A plain block: it holds its cell for the whole level and reacts to nothing.
class BlockController final : public BaseObject {
  public:
    BlockController() { type = TCars::Block; }
};

}  // namespace InGame
