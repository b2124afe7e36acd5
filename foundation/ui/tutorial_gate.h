#pragma once

namespace GUIManager {

// Whether the tutorial is complete, as the windows read it. The guidance owns the answer and the
// scene list installs it; without one the windows treat the tutorial as not complete.
class TutorialGate {
  public:
    using Query = bool (*)();
    // Null removes it.
    static void Install(Query query) { query_ = query; }
    // False, logged once, while nothing is installed.
    [[nodiscard]] static bool IsTutorialComplete();

  private:
    static inline Query query_ = nullptr;
};

}  // namespace GUIManager
