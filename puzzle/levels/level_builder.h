#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/levels/level_data.h"

namespace InGame {

// Makes a level's object from its file, inactive, so that its pieces wake and register only when
// the game activates it:
//
//   Level_001            LevelController, CounterController, MatchManager, TileManager, the grass and
//                        smog spreaders, the appearance Animator
//     Pieces             the level's piece parent: every piece (template named after its type) at
//                        its cell, the cut-out tiles, the launch arrows ("LaunchArrow", turned
//                        to point into the board), the rails of the trucks' tracks ("RailRoad")
//                        and the cells of the airplanes' landing fields ("HelicopterLanding")
//       Tiles            the cells, made when the level starts, placed so that cell (x, y) lies
//                        under the piece at (x, y)
class LevelBuilder {
  public:
    static constexpr const char* kAppearance = "LevelShowUp";  // data/animations/controllers/
    static constexpr const char* kArrowTemplate = "LaunchArrow";
    static constexpr const char* kRailTemplate = "RailRoad";              // a cell of a truck's track
    static constexpr const char* kLandingTemplate = "HelicopterLanding";  // a cell of a landing field

    // The level's object under `parent`, inactive; null with the reasons when a piece type has no
    // template in the game yet.
    [[nodiscard]] static engine::Ref<engine::GameObject> Build(const LevelData& level,
                                                               engine::GameObject* parent,
                                                               std::vector<LevelError>& errors);
    // The template a piece type is made from: the type's name.
    [[nodiscard]] static std::string TemplateOf(TCars type);
};

}  // namespace InGame
