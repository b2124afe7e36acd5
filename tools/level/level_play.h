#pragma once

// One level played by the game's own code, as fast as it goes: the level is built as the puzzle scene
// builds it (game controller, spawner, moves counter, board, tick and matches), a tap on an arrow is
// the arrow's own tap, and every frame lasts long enough for each flight, step, animation and delay
// under way to end in it. So the board plays in the game's own order, only without waiting.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/levels/level_data.h"

namespace engine {
class World;
}  // namespace engine

namespace hayloft::level_tool {

enum class PlayOutcome {
    Open,       // the level goes on: a shot can be fired
    Won,        // the win was decided
    Lost,       // out of moves without the goals
    Unsettled,  // the board did not settle within the frames allowed
    Refused,    // a shot was asked of an arrow that refuses it
};

[[nodiscard]] const char* ToString(PlayOutcome outcome);

// Where a play stands after its shots.
struct PlayState {
    PlayOutcome outcome = PlayOutcome::Open;
    int shots = 0;                        // moves spent
    int goalsLeft = 0;                    // what the level's goal class still counts
    int cars = 0;                         // tractors and cows on the board
    int pairs = 0;                        // cells beside one of the same tractor colour (a line begun)
    int obstacles = 0;                    // locks, clouds, tarpaulins, tyre fences, broken cars, smog
    std::vector<std::size_t> openArrows;  // arrows (index in the level's list) that take a shot now
    std::string board;                    // the pieces, the cars offered and the counters, as text
    std::string failedShot;               // for Unsettled and Refused: which shot, in words
};

class LevelPlay {
  public:
    // A frame of this many seconds ends every wait of the puzzle (the longest, a shot's flight and
    // the cars' show-up, last a second).
    static constexpr double kFrameSeconds = 1.0;
    // Frames a shot may take before its board counts as unsettled (a car that drives around for ever).
    static constexpr int kFramesPerShot = 400;

    // The level must have passed the validator.
    explicit LevelPlay(InGame::LevelData level);
    ~LevelPlay();
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // Plays the level from its start with the draws of `seed`, firing the arrows `shots` (indexes in
    // the level's arrow list) in order; stops at the first shot after which the level is no longer open.
    [[nodiscard]] PlayState Play(std::uint32_t seed, const std::vector<std::size_t>& shots);

    [[nodiscard]] const InGame::LevelData& level() const { return level_; }
    [[nodiscard]] std::uint64_t frames() const { return frames_; }  // frames run so far, all plays

  private:
    // Runs frames until the spawner offers a car with nothing under way; false when it does not
    // within the frames allowed.
    bool Settle();
    [[nodiscard]] PlayState Observe(int shots) const;

    InGame::LevelData level_;
    std::filesystem::path folder_;          // the worlds' data folder (preferences), removed at the end
    std::unique_ptr<engine::World> world_;  // while a play runs
    std::uint64_t frames_ = 0;
};

}  // namespace hayloft::level_tool
