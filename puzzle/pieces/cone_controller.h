#pragma once

#include "puzzle/pieces/counter_base_object.h"

namespace InGame {

// A tyre fence: it takes its hits from matches beside it, or all at once from the combine and the
// monster truck, and lowers its goal by one when it goes.
class ConeController final : public CounterBaseObject {
  public:
    ConeController() { type = TCars::Tire; }
};

}  // namespace InGame
