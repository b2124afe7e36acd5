#pragma once

// The level solver: for each seed of the draws it searches the shots (which arrow to tap, move after
// move) that win the level, playing every try with the game's own code (LevelPlay). The search goes
// move by move and keeps the most promising boards of each move (fewest goal pieces left), so the
// first win it meets uses the fewest moves it can find; its work per seed is bounded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/level/level_play.h"

namespace hayloft::level_tool {

struct SolverOptions {
    int seeds = 20;               // seeds 1 .. seeds
    int beam = 4;                 // boards kept after each move
    int playsPerSeed = 3000;      // plays one seed may take before it counts as not won
    bool stopAtFirstWin = false;  // enough to know the level can be won (the check)
};

struct SeedResult {
    std::uint32_t seed = 0;
    bool won = false;
    std::vector<std::size_t> shots;  // the winning arrows, when won
    bool unsettled = false;          // some shots left a board that never settled
    std::string unsettledAt;         // which, in words
    int plays = 0;
};

struct LevelReport {
    int level = 0;
    int movesGiven = 0;
    std::vector<SeedResult> seeds;
    [[nodiscard]] int won() const;
    [[nodiscard]] int unsettled() const;
    [[nodiscard]] int fewestMoves() const;  // -1 when no seed won
    [[nodiscard]] bool winnable() const { return won() > 0; }
};

class LevelSolver {
  public:
    [[nodiscard]] static SeedResult SolveSeed(LevelPlay& play, std::uint32_t seed,
                                              const SolverOptions& options);
    [[nodiscard]] static LevelReport Solve(const InGame::LevelData& level, const SolverOptions& options);
};

}  // namespace hayloft::level_tool
