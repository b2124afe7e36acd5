#pragma once

#include "engine/core/component.h"

namespace InGame {

// A level button of the puzzle menu: its object's name is the level's number, which its label shows.
// The button plays that level (as a level button on a phone does, without asking for a life).
class BttnLevel final : public engine::Component {
  public:
    // "CurrentLevel" := `level`, then the level scene through the loading screen.
    void StartLevel();

    int level = 0;  // 0 when the object's name is no whole number

  private:
    void Awake() override;
};

}  // namespace InGame
