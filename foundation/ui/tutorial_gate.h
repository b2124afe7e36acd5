#pragma once

#include "engine/core/per_world.h"

namespace GUIManager {

// Whether the tutorial is complete, as the windows read it. The guidance owns the answer and the
// scene list installs it; without one the windows treat the tutorial as not complete.
class TutorialGate {
  public:
    using Query = bool (*)();
    // Null removes it. A new world starts with none.
    static void Install(Query query) { *query_ = query; }
    // False, logged once, while nothing is installed.
    [[nodiscard]] static bool IsTutorialComplete();

  private:
    static inline engine::PerWorld<Query> query_;
};

}  // namespace GUIManager
