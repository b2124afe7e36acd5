#pragma once

#include "engine/core/per_world.h"

namespace MetaWorld::SeedSystem {

// Whether seed energy is on its way to a lock; the tutorial waits on it. Several flights may be
// under way at once, so each one counts itself in while it flies and out when it ends: the flag
// stays up until the last of them has ended.
class SeedCore {
  public:
    // True counts one more flight in, false one out (never below none).
    static void SetFlyState(bool isFlying);
    [[nodiscard]] static bool IsSeedFlying() { return *_isFlying > 0; }

  private:
    static inline engine::PerWorld<int> _isFlying;  // flights under way
};

}  // namespace MetaWorld::SeedSystem
