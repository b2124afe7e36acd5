// The pieces' animation adapter: rows, rounds, rules and skins, and the ends that pieces wait for,
// which always come.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "puzzle/pieces/animator_controller.h"
#include "puzzle/pieces/car_controller.h"
#include "scenes/templates/puzzle_templates.h"
#include "tests/support/puzzle_board.h"

namespace {

using Animations::AnimationNames;

// An adapter that records the ends it hears.
class RecordingAdapter final : public InGame::AnimatorController {
  public:
    // In the order heard, including the ends of animations that could not play.
    std::vector<AnimationNames> ends;

  private:
    void OnAnimationEnd(AnimationNames name, int track) override {
        // Noted before the base handles it, so an end raised during that handling would still come
        // later in the list.
        ends.push_back(name);
        AnimatorController::OnAnimationEnd(name, track);
    }
};

class AnimatorControllerTest : public engine::test::WorldTest {
  protected:
    // Builds a piece with its skeleton and adapter on a child object, and fills the adapter's
    // table by hand. The returned adapter belongs to the world's objects, not to the test.
    RecordingAdapter& Adapter() {
        engine::GameObject* piece = engine::GameObject::Create("Piece");
        engine::GameObject* child = engine::GameObject::Create("Skeleton", piece);
        auto* skeleton = child->AddComponent<engine::SkeletonAnimation>();
        // A skeleton with just enough in it for the tests: one round of hop lasts 0.2 s and one of
        // rest 1 s.
        skeleton->SetSkeletonData(
            std::make_shared<const engine::SkeletonData>(*engine::SkeletonData::FromJson(
                nlohmann::json::parse(R"({"skins": ["default", "TruckLeft"], "animations": [
                {"name": "hop", "duration": 0.2}, {"name": "rest", "duration": 1.0}]})"),
                "Test")));
        auto* adapter = child->AddComponent<RecordingAdapter>();
        // Each row gives a name, its rounds and the skeleton's animation, where -1 loops for ever.
        // The Destroy row names an animation that the skeleton lacks on purpose.
        adapter->animations = {{AnimationNames::Bounce, 3, "hop"},
                               {AnimationNames::Idle, -1, "rest"},
                               {AnimationNames::Destroy, 0, "no_such_animation"}};
        // The rule: when Bounce has ended, Idle follows.
        adapter->completeAnimationsListAnimations = {{AnimationNames::Bounce, AnimationNames::Idle}};
        // The table and the rule are in place before the first frame runs.
        Step();
        return *adapter;
    }
};

TEST_F(AnimatorControllerTest, ARowOfThreeRoundsPlaysThemAllOnItsTrackThenFollowsItsRule) {
    RecordingAdapter& adapter = Adapter();
    EXPECT_TRUE(adapter.SetAnimation(1, AnimationNames::Bounce));
    // Three rounds of 0.2 s last 0.6 s: 0.45 s falls in the third, and the 0.2 s run below passes
    // the end at 0.65 s.
    RunFor(0.45);
    EXPECT_EQ(adapter.CurrentAnimation(1), AnimationNames::Bounce);  // the third round
    EXPECT_TRUE(adapter.ends.empty());
    RunFor(0.2);
    // One end for the whole row, not one for each round.
    EXPECT_EQ(adapter.ends, std::vector<AnimationNames>{AnimationNames::Bounce});
    EXPECT_EQ(adapter.CurrentAnimation(1), AnimationNames::Idle);
    // Idle followed on the track that Bounce had used; track 0 was not touched.
    EXPECT_EQ(adapter.CurrentAnimation(0), AnimationNames::None);
}

TEST_F(AnimatorControllerTest, AnAnimationThatCannotPlayEndsAtOnceWithAWarning) {
    RecordingAdapter& adapter = Adapter();
    EXPECT_FALSE(adapter.SetAnimation(0, AnimationNames::Destroy));  // the skeleton lacks it
    EXPECT_FALSE(adapter.SetAnimation(0, AnimationNames::ShowUp));   // the table lacks it
    // No frame has run since the calls, so both ends came from inside SetAnimation. A piece that
    // waits for an end is therefore not left waiting.
    EXPECT_EQ(adapter.ends, (std::vector<AnimationNames>{AnimationNames::Destroy, AnimationNames::ShowUp}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "it ends at once"));
    // The error names the parent object, Piece, and not the child that carries the adapter.
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Animation with name: ShowUp is not found for Piece"));
}

TEST_F(AnimatorControllerTest, TheFourWearsTheTrucksSkins) {
    RecordingAdapter& adapter = Adapter();
    // The skeleton has no skin named after Four, only TruckLeft, so the name must come from the
    // truck and the direction.
    adapter.SetSkin(InGame::TCars::Four, InGame::Directions::Left);
    EXPECT_EQ(adapter.skin(), "TruckLeft");
}

class CarMatchTest : public engine::test::WorldTest {};

TEST_F(CarMatchTest, AMatchedCarGoesAtTheEndOfItsDestroyAndTheMatchHearsItsId) {
    auto board = hayloft::testing::PuzzleBoard::Load(harness(), "face_to_face.json");
    ASSERT_NE(board, nullptr);
    InGame::CarController* car = board->Tile(2, 2).GetCar();
    ASSERT_NE(car, nullptr);
    // Taken before the match, because the car may no longer exist when the callback is heard.
    const int id = car->InstanceId();
    std::vector<int> heard;
    car->Match([&](int gone) { heard.push_back(gone); });
    EXPECT_TRUE(heard.empty());  // Destroy plays first
    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }, 60));
    EXPECT_EQ(heard, std::vector<int>{id});
    // By the time the id is heard, the car has also given up its cell.
    EXPECT_EQ(board->Tile(2, 2).State, InGame::StateTile::Free);
}

TEST_F(CarMatchTest, ACarWithoutItsDestroyAnimationGoesAtOnce) {
    auto board = hayloft::testing::PuzzleBoard::Load(harness(), "face_to_face.json");
    ASSERT_NE(board, nullptr);
    InGame::CarController* car = board->Tile(3, 2).GetCar();
    ASSERT_NE(car, nullptr);
    // A reference to this car's own table, so erasing a row changes what the car can play.
    auto& rows = car->animator()->animations;
    std::erase_if(rows,
                  [](const Animations::AnimationsList& row) { return row.name == AnimationNames::Destroy; });
    int heard = 0;
    car->Match([&](int) { ++heard; });
    // Checked with no frame in between: without a Destroy row the callback runs inside Match, and
    // the cell is free when Match returns.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(board->Tile(3, 2).State, InGame::StateTile::Free);
}

// Every animation a piece waits for exists in its template's table and in its skeleton, and ends.
TEST_F(CarMatchTest, EveryAwaitedAnimationOfEveryPieceExistsAndEnds) {
    // No board is loaded here, so the templates that Instantiate looks up by name are registered
    // by hand.
    scenes::RegisterPuzzleTemplates();
    // The cow has one wait more than the tractors, HideAfterFly. A piece that starts to wait for
    // another animation needs it added here.
    const struct {
        const char* piece;
        std::vector<AnimationNames> awaited;
    } pieces[] = {{"TractorBlue", {AnimationNames::ShowUp, AnimationNames::Destroy}},
                  {"TractorGreen", {AnimationNames::ShowUp, AnimationNames::Destroy}},
                  {"TractorRed", {AnimationNames::ShowUp, AnimationNames::Destroy}},
                  {"TractorYellow", {AnimationNames::ShowUp, AnimationNames::Destroy}},
                  {"TractorViolet", {AnimationNames::ShowUp, AnimationNames::Destroy}},
                  {"Cow", {AnimationNames::ShowUp, AnimationNames::Destroy, AnimationNames::HideAfterFly}}};
    for (const auto& piece : pieces) {
        const engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(piece.piece);
        ASSERT_TRUE(object) << piece.piece;
        const auto* adapter = object->GetComponentInChildren<InGame::AnimatorController>();
        const auto* skeleton = object->GetComponentInChildren<engine::SkeletonAnimation>();
        ASSERT_TRUE(adapter != nullptr && skeleton != nullptr && skeleton->skeleton() != nullptr)
            << piece.piece;
        // Follows each name through both lookups: from the name to the table's row, then from the
        // row to the skeleton's animation. A gap in either would make the animation end at once
        // instead of being seen.
        for (const AnimationNames name : piece.awaited) {
            const Animations::AnimationsList* row = adapter->GetAnimation(name);
            ASSERT_NE(row, nullptr) << piece.piece << " " << Animations::ToString(name);
            // A row that loops for ever would never give the end that the piece waits for.
            EXPECT_NE(row->loop, -1) << piece.piece << " " << row->animation << " loops for ever";
            const auto* animation = skeleton->skeleton()->data().FindAnimation(row->animation);
            ASSERT_NE(animation, nullptr) << piece.piece << " " << row->animation;
            EXPECT_GT(animation->duration, 0.0f);
            // The limit is on one round; a row with several rounds lasts that many times longer.
            EXPECT_LT(animation->duration, 2.0f);
        }
    }
}

}  // namespace
