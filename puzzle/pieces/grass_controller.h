#pragma once

#include "puzzle/pieces/decor_base_object.h"

namespace InGame {

// Grass on a cell: it stays for the whole level, whatever happens to the car on it; matches that
// touch it spread it to their other cells (GrassSpawnController).
class GrassController final : public DecorBaseObject {
  public:
    GrassController() { type = TCars::Grass; }

    // Joins its cell only: the grass goal counts the cells still to cover.
    void Init() override { UseTile(*this, StateTile::Used, false); }
    using BaseObject::Match;
    void Match() override {}
};

}  // namespace InGame
