#pragma once

#include "engine/core/component.h"

namespace MetaWorld::PuzzleToMeta {

// In the farm scene: rolls back a puzzle level whose reward flow was interrupted, before anything
// else of the farm reads the level or the balances.
class PuzzleToMetaVerifier final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -2000;

  private:
    void Awake() override;
};

}  // namespace MetaWorld::PuzzleToMeta
