// The cars' smoke and bursts, the airplane's spray and the landing field's splash: each plays when the
// game says and goes when it has played, and every board here still settles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "puzzle/pieces/effect_controller.h"
#include "puzzle/pieces/effects_controller.h"
#include "puzzle/pieces/helicopter_controller.h"
#include "puzzle/pieces/helicopter_landing_controller.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::PuzzleBoard;
using InGame::Directions;
using InGame::IntVector2;
using InGame::TCars;

// A burst as it was when it was first seen.
struct Burst {
    std::string name;
    engine::Vector3 at;
};

// Every one-shot effect that has appeared, as it was when it appeared.
class BurstWatch {
  public:
    void operator()() {
        for (InGame::EffectController* effect : engine::FindObjectsOfType<InGame::EffectController>()) {
            const engine::Ref<engine::GameObject> object = &effect->gameObject();
            if (std::find(seen_.begin(), seen_.end(), object) == seen_.end()) {
                seen_.push_back(object);
                bursts.push_back({object->name(), object->transform().position()});
            }
        }
    }
    std::vector<Burst> bursts;

  private:
    std::vector<engine::Ref<engine::GameObject>> seen_;
};

class EffectsTest : public engine::test::WorldTest {
  protected:
    static std::size_t LiveBursts() { return engine::FindObjectsOfType<InGame::EffectController>().size(); }
};

TEST_F(EffectsTest, AOneShotEffectDestroysItselfAfterItsDurationInRealTime) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        auto board = PuzzleBoard::Load(harness(), "drive_to_block.json");  // the game's templates
        ASSERT_NE(board, nullptr);
        engine::Time::SetTimeScale(timeScale);
        const engine::Ref<engine::GameObject> burst = engine::Resources::Instantiate("EffectMerge");
        ASSERT_TRUE(burst);
        const engine::ParticleSystem* particles = burst->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        const float duration = particles->duration();
        ASSERT_GT(duration, 0.0f);
        Step();
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_GT(particles->particleCount(), 0);
        RunFor(duration * 0.8);
        EXPECT_TRUE(burst);
        RunFor(duration * 0.4);
        EXPECT_FALSE(burst);  // a paused game does not keep it
        engine::Time::SetTimeScale(1.0f);
        board.reset();
        Restart();
    }
}

TEST_F(EffectsTest, ACarSmokesWhileItStepsAndStopsWhenItStops) {
    auto board = PuzzleBoard::Load(harness(), "drive_to_block.json");
    ASSERT_NE(board, nullptr);
    const InGame::CarController* car = board->Tile(1, 3).GetCar();
    ASSERT_NE(car, nullptr);
    const InGame::EffectsController* effects = car->effectsController.Get();
    ASSERT_NE(effects, nullptr);
    const engine::ParticleSystem* smoke = effects->smokeParticleSystem.Get();
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->transform().parent(), &car->transform());
    EXPECT_FALSE(effects->IsSmoking());

    int framesSmoking = 0;
    board->eachFrame = [&] { framesSmoking += effects->IsSmoking() ? 1 : 0; };
    ASSERT_TRUE(board->Tick());
    // Two steps of 0.15 s, then it stands in front of the block with its smoke off.
    EXPECT_GT(framesSmoking, 10);
    EXPECT_EQ(board->Tile(3, 3).GetCar(), car);
    EXPECT_FALSE(effects->IsSmoking());
    EXPECT_GT(smoke->particleCount(), 0);  // the last puffs fade
    RunFor(1.0);
    EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(EffectsTest, AMatchOrAVehicleActBurstsWhereThePieceStood) {
    using Seen = std::pair<std::string, IntVector2>;  // the effect, and the cell it burst on
    struct Case {
        const char* name;
        const char* fixture;
        TCars vehicle;  // None: a match scan of the board as it stands
        IntVector2 from;
        std::vector<Seen> expected;
    };
    const std::vector<Case> cases{
        {"three in a row",
         "match_row_of_three.json",
         TCars::None,
         {},
         {{"EffectMerge", {1, 3}}, {"EffectMerge", {2, 3}}, {"EffectMerge", {3, 3}}}},
        // Stops below the red at (3, 3) and blasts there; what the blast takes has no burst of its own.
        {"monster truck", "booster_blast.json", TCars::MonsterTruck, {3, 0}, {{"EffectMerge", {3, 2}}}},
        // Takes the reds' colour below them, then the three match.
        {"tow truck",
         "booster_tow_truck.json",
         TCars::TowTruck,
         {3, 0},
         {{"EffectAction", {3, 2}},
          {"EffectMerge", {3, 2}},
          {"EffectMerge", {3, 3}},
          {"EffectMerge", {3, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = PuzzleBoard::Load(harness(), c.fixture);
        ASSERT_NE(board, nullptr);
        auto watch = std::make_shared<BurstWatch>();
        board->eachFrame = [watch] { (*watch)(); };
        if (c.vehicle == TCars::None) {
            ASSERT_TRUE(board->Scan());
        } else {
            ASSERT_TRUE(board->Shoot(c.vehicle, c.from, Directions::Up));
        }
        std::vector<Seen> found;
        for (const Burst& burst : watch->bursts) {
            IntVector2 cell{-1, -1};
            for (int x = 0; x <= 6; ++x) {
                for (int y = 0; y <= 6; ++y) {
                    const InGame::TileController* tile = InGame::TileManager::Instance()->GetTile({x, y});
                    const engine::Vector3 p =
                        tile != nullptr ? tile->transform().position() : engine::Vector3{};
                    if (tile != nullptr && std::abs(p.x - burst.at.x) < 0.01f &&
                        std::abs(p.y - burst.at.y) < 0.01f) {
                        cell = {x, y};
                    }
                }
            }
            found.emplace_back(burst.name, cell);
        }
        const auto order = [](const Seen& a, const Seen& b) {
            return std::tie(a.first, a.second.x, a.second.y) < std::tie(b.first, b.second.x, b.second.y);
        };
        std::vector<Seen> expected = c.expected;
        std::sort(found.begin(), found.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(found, expected);
        RunFor(1.0);
        EXPECT_EQ(LiveBursts(), 0u);  // each went after it had played
        board.reset();
        Restart();
    }
}

TEST_F(EffectsTest, AnAirplaneSpraysOnlyWhileItFliesOverItsFieldAndTheFieldSplashes) {
    auto board = PuzzleBoard::Load(harness(), "airplane_field_freed.json");
    ASSERT_NE(board, nullptr);
    const auto planes = engine::FindObjectsOfType<InGame::HelicopterController>();
    ASSERT_EQ(planes.size(), 1u);
    const engine::Ref<InGame::HelicopterController> plane = planes.front();
    const engine::Ref<engine::ParticleSystem> left = plane->leftWater;
    const engine::Ref<engine::ParticleSystem> right = plane->rightWater;
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    std::vector<const engine::ParticleSystem*> splashes;
    for (const InGame::HelicopterLandingController* field :
         engine::FindObjectsOfType<InGame::HelicopterLandingController>()) {
        ASSERT_TRUE(field->particles);
        splashes.push_back(field->particles.Get());
    }
    ASSERT_EQ(splashes.size(), 2u);

    // The spray's states frame by frame while the plane is there: off, on over the field, off.
    std::vector<bool> spraying;
    int splashed = 0;
    const auto watch = [&] {
        if (plane) {
            const bool on = left->isEmitting() && right->isEmitting();
            EXPECT_EQ(on, plane->IsSpraying());
            if (spraying.empty() || spraying.back() != on) {
                spraying.push_back(on);
            }
        }
        splashed = static_cast<int>(std::count_if(splashes.begin(), splashes.end(),
                                                  [](const auto* s) { return s->particleCount() > 0; }));
    };
    board->eachFrame = watch;
    ASSERT_TRUE(board->Tick());
    // The plane goes on flying and the field is watered after the tick.
    EXPECT_TRUE(RunUntil(
        [&] {
            watch();
            return !plane && splashed == 2;
        },
        120));
    EXPECT_FALSE(plane);
    EXPECT_EQ(spraying, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(splashed, 2);
    RunFor(1.5);
    for (const engine::ParticleSystem* splash : splashes) {
        EXPECT_TRUE(splash->isStopped());
    }
}

}  // namespace
