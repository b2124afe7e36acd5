#pragma once

#include <cstdint>

#include "engine/core/per_world.h"
#include "engine/events/event.h"

namespace MetaWorld::Services {

// The puzzle's end-of-game and menu panels, by the numbers the puzzle gives them.
enum class PanelsNames : std::int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
    Settings = 3,
    Boosters = 4,
    Tasks = 5,
    PreviewTask = 6,
};

// The member's name, "?" for a value that is no member.
[[nodiscard]] const char* ToString(PanelsNames value);

// What the puzzle levels announce of a level's course, for the hand-off to the farm. The puzzle's
// game controller raises them; without puzzle levels nothing is raised.
class PuzzleGameEvents {
  public:
    // Each time a level starts, or continues after extra moves.
    static engine::EventView<> OnStartGame() { return onStartGame().View(); }
    // When a panel is asked for: Win for a won level, Lose otherwise, or another panel.
    static engine::EventView<PanelsNames> OnShowPanel() { return onShowPanel().View(); }

    static void RaiseStartGame() { onStartGame().Raise(); }
    static void RaiseShowPanel(PanelsNames panel) { onShowPanel().Raise(panel); }

  private:
    static engine::Event<>& onStartGame() {
        static engine::PerWorld<engine::Event<>> event("OnStartGame");
        return *event;
    }
    static engine::Event<PanelsNames>& onShowPanel() {
        static engine::PerWorld<engine::Event<PanelsNames>> event("OnShowPanel");
        return *event;
    }
};

}  // namespace MetaWorld::Services
