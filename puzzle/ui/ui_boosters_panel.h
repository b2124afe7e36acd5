#pragma once

#include "puzzle/ui/ui_side_panel.h"

namespace InGame {

// The frame of the booster bar: it goes when the level ends and comes back when it continues.
class UIBoostersPanel final : public UISidePanel {
  public:
    UIBoostersPanel() { name = MetaWorld::Services::PanelsNames::Boosters; }
};

}  // namespace InGame
