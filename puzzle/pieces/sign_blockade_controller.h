#pragma once

#include "puzzle/pieces/sign_blockade_base_object.h"

namespace InGame {

// The road sign placed by a level.
class SignBlockadeController final : public SignBlockadeBaseObject {
  public:
    SignBlockadeController() { type = TCars::SignBlockade; }
};

}  // namespace InGame
