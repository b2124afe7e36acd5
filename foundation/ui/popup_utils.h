#pragma once

#include "engine/core/ref.h"

namespace PopUpManager {

class PopUpView;

// Remembers the popup whose show or close was announced last, from the first announcement on.
class PopUpUtils {
  public:
    // That popup is still shown.
    [[nodiscard]] static bool HasActivePopUp();
    // Closes it when it is still shown; true when it did.
    static bool CloseActivePopUp();

  private:
    friend class PopUpView;
    // Every announcement passes here before it is raised, so nothing is missed.
    static void Track(PopUpView& view);
};

}  // namespace PopUpManager
