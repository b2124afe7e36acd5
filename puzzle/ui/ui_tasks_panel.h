#pragma once

#include "puzzle/ui/ui_side_panel.h"

namespace InGame {

// The frame of the level's goal widget: it goes when the level ends and comes back when it continues.
class UITasksPanel final : public UISidePanel {
  public:
    UITasksPanel() { name = MetaWorld::Services::PanelsNames::Tasks; }
};

}  // namespace InGame
