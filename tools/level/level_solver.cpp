/*
 * Searches for the shots that win a level and sums up the outcome over many seeds of the draws.
 * Solve builds one LevelPlay and lends it to SolveSeed for seeds 1, 2 and on, gathering the
 * results in a LevelReport. SolveSeed is a beam search: each pass adds one shot to the boards it
 * kept, plays the longer lists, drops lost, refused and repeated boards, and keeps the best by
 * Score. A win, a board that never settles or a spent play budget ends the seed at once.
 */
#include "tools/level/level_solver.h"

#include <algorithm>
#include <set>
#include <utility>

namespace hayloft::level_tool {

int LevelReport::won() const {
    return static_cast<int>(
        std::count_if(seeds.begin(), seeds.end(), [](const SeedResult& s) { return s.won; }));
}

int LevelReport::unsettled() const {
    return static_cast<int>(
        std::count_if(seeds.begin(), seeds.end(), [](const SeedResult& s) { return s.unsettled; }));
}

int LevelReport::fewestMoves() const {
    int fewest = -1;
    for (const SeedResult& seed : seeds) {
        if (seed.won && (fewest < 0 || static_cast<int>(seed.shots.size()) < fewest)) {
            fewest = static_cast<int>(seed.shots.size());
        }
    }
    return fewest;
}

namespace {

struct Node {
    std::vector<std::size_t> shots;
    PlayState state;
};

// Lower is better: the goals first, then fewer obstacles and cars, and lines begun, which the next
// shots can finish. A special goal (a cow, a bush, an airplane) often waits behind obstacles and cars
// that no counter shows.
int Score(const PlayState& state) {
    // Goals are weighted, not ranked strictly: 2 goals, 3 obstacles, 4 cars and 1 pair give 200 +
    // 15 + 8 - 3 = 220, and 20 more obstacles cost as much as one goal.
    return 100 * state.goalsLeft + 5 * state.obstacles + 2 * state.cars - 3 * state.pairs;
}

}  // namespace

SeedResult LevelSolver::SolveSeed(LevelPlay& play, std::uint32_t seed, const SolverOptions& options) {
    SeedResult result;
    result.seed = seed;
    Node start{{}, play.Play(seed, {})};
    ++result.plays;
    if (start.state.outcome == PlayOutcome::Unsettled) {
        result.unsettled = true;
        result.unsettledAt = start.state.failedShot;
        return result;
    }
    std::vector<Node> beam{std::move(start)};
    const int moves = play.level().countMoves;
    // Each pass makes the shot lists one longer, so the first win met is the shortest within reach
    // of the boards kept.
    for (int move = 0; move < moves && !beam.empty(); ++move) {
        std::vector<Node> next;
        std::set<std::string> seen;
        for (const Node& node : beam) {
            for (const std::size_t arrow : node.state.openArrows) {
                // The opening play counts too, so with a budget of 3000 there is no play 3001; the
                // seed returns with won false.
                if (result.plays >= options.playsPerSeed) {
                    return result;
                }
                Node child{node.shots, {}};
                child.shots.push_back(arrow);
                child.state = play.Play(seed, child.shots);
                ++result.plays;
                switch (child.state.outcome) {
                    case PlayOutcome::Won:
                        result.won = true;
                        result.shots = std::move(child.shots);
                        return result;
                    case PlayOutcome::Unsettled:
                        // A board the player can hang: the seed fails, whatever else it could win.
                        result.unsettled = true;
                        result.unsettledAt = child.state.failedShot;
                        return result;
                    case PlayOutcome::Open:
                        // Shots that leave the same board are one choice.
                        if (seen.insert(child.state.board).second) {
                            next.push_back(std::move(child));
                        }
                        break;
                    case PlayOutcome::Lost:
                    case PlayOutcome::Refused:
                        break;
                }
            }
        }
        // Stable, so boards of equal score stay in the order found and the cut below does not
        // depend on how the sort treats ties.
        std::stable_sort(next.begin(), next.end(),
                         [](const Node& a, const Node& b) { return Score(a.state) < Score(b.state); });
        if (next.size() > static_cast<std::size_t>(options.beam)) {
            next.resize(static_cast<std::size_t>(options.beam));
        }
        beam = std::move(next);
    }
    return result;
}

LevelReport LevelSolver::Solve(const InGame::LevelData& level, const SolverOptions& options) {
    LevelReport report;
    report.level = level.level;
    report.movesGiven = level.countMoves;
    LevelPlay play(level);
    for (int seed = 1; seed <= options.seeds; ++seed) {
        report.seeds.push_back(SolveSeed(play, static_cast<std::uint32_t>(seed), options));
        if (options.stopAtFirstWin && report.seeds.back().won) {
            break;
        }
    }
    return report;
}

}  // namespace hayloft::level_tool
