/*
 * Plays bursts of particles in a small world and checks the draw commands the headless backend
 * recorded for the last frame. The fixture sets up a camera and one stopped particle system, and
 * each test plays it, steps whole frames and compares sprite positions, sizes and colours with the
 * expected motion. World distances are turned into pixels through the camera, so the checks do not
 * depend on the screen's size.
 */
#include "engine/render/particle_system_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/testing/world_test.h"
#include "tests/support/world_options.h"

namespace {

using engine::DrawCommand;
using engine::ParticleSystem;
using engine::Vector2;

// A burst of sparks flying out at 2 units a second for a second, in frames of a quarter second,
// seen by a camera on their origin.
class ParticleSystemRendererTest : public engine::test::WorldTest {
  protected:
    ParticleSystemRendererTest() : WorldTest(hayloft::testing::WithFrameTime(0.25)) {}

    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0, 0, -10});
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->SetOrthographicSize(5);

        auto* object = engine::GameObject::Create("Sparks");
        object->transform().SetPosition({1, 1, 0});
        sparks_ = object->AddComponent<ParticleSystem>();
        // Nothing may start by itself, so each test decides which frame is the first of the burst.
        sparks_->SetPlayOnAwake(false);
        sparks_->SetLoop(false);
        sparks_->SetDuration(1.0f);
        // With no steady emission the burst is the only source of particles, which makes their
        // number and age exact.
        sparks_->SetRateOverTime(0.0f);
        sparks_->SetBurstCount(5);
        sparks_->SetStartLifetime(1.0f);
        sparks_->SetStartSpeed(2.0f);
        sparks_->SetStartSize(0.5f);
        sparks_->SetStartColor({1.0f, 0.8f, 0.2f, 1.0f});
        renderer_ = object->AddComponent<engine::ParticleSystemRenderer>();
        // The name given here is what Sparks() looks for among the draw commands.
        renderer_->SetSprite(engine::Sprite("spark"));
    }

    // Copies the matching commands, so a test can keep them while later frames are drawn.
    std::vector<DrawCommand> Sparks() {
        std::vector<DrawCommand> drawn;
        for (const DrawCommand& command : renderBackend().lastFrame()) {
            if (command.name == "spark") {
                drawn.push_back(command);
            }
        }
        return drawn;
    }
    // Screen pixels per world unit.
    float PixelsPerUnit() const {
        const engine::Vector3 a = camera_->WorldToScreenPoint({0, 0, 0});
        const engine::Vector3 b = camera_->WorldToScreenPoint({1, 0, 0});
        return b.x - a.x;
    }
    // Always the screen position of the object's first place, (1, 1), even after a test has moved
    // the object.
    Vector2 Origin() const {
        const engine::Vector3 origin = camera_->WorldToScreenPoint({1, 1, 0});
        return {origin.x, origin.y};
    }

    engine::Camera* camera_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    engine::ParticleSystemRenderer* renderer_ = nullptr;
};

TEST_F(ParticleSystemRendererTest, EachSparkFliesOutOnItsOwnLineAndFadesUntilItIsGone) {
    Step();
    EXPECT_TRUE(Sparks().empty());  // not played yet

    sparks_->Play();
    Step();  // born, then a quarter second old
    Step();  // half a second old
    const std::vector<DrawCommand> drawn = Sparks();
    ASSERT_EQ(drawn.size(), 5u);
    const float pixels = PixelsPerUnit();
    std::set<long> directions;
    for (const DrawCommand& spark : drawn) {
        const Vector2 out{spark.center.x - Origin().x, spark.center.y - Origin().y};
        // Speed 2 for half a second is 1 world unit, whichever way the spark flies.
        EXPECT_NEAR(std::hypot(out.x, out.y), 2.0f * 0.5f * pixels, 0.5f);
        // Angles are rounded to hundredths of a radian, so two sparks on the same line would fall
        // together in the set and leave fewer than five entries.
        directions.insert(std::lround(std::atan2(out.y, out.x) * 100.0f));
        EXPECT_NEAR(spark.size.x, 0.5f * pixels, 0.5f);
        EXPECT_NEAR(spark.color.a, 0.5f, 0.01f);  // half its life left
        // Only the alpha fades; the colour itself stays as it was set.
        EXPECT_FLOAT_EQ(spark.color.g, 0.8f);
    }
    EXPECT_EQ(directions.size(), 5u);

    Step();
    // Two more quarter seconds bring the sparks to age 1, their whole lifetime, and the system to
    // the end of its duration, so it stops by itself.
    Step();
    EXPECT_TRUE(Sparks().empty());
    EXPECT_TRUE(sparks_->isStopped());
}

TEST_F(ParticleSystemRendererTest, DrawsNothingWithoutASpriteOrWhenCleared) {
    sparks_->Play();
    Step();
    ASSERT_EQ(Sparks().size(), 5u);

    sparks_->Clear();
    // The system has not been stopped here, but the burst is over and the rate is 0, so no new
    // sparks take the place of the cleared ones.
    Step();
    EXPECT_TRUE(Sparks().empty());

    // Stopped first so that Play begins again with a new burst: there are particles to draw, and
    // only the sprite is lacking.
    sparks_->Stop();
    sparks_->Play();
    renderer_->SetSprite(engine::Sprite());
    Step();
    // The sparks are the only thing in this world that draws, so the whole frame can be expected
    // to be empty.
    EXPECT_TRUE(renderBackend().lastFrame().empty());
}

TEST_F(ParticleSystemRendererTest, SparksFlyingIntoViewAreDrawnThoughTheirOriginIsOutOfIt) {
    // The origin 1 unit beyond the right edge; a second later the sparks reach 2 units from it.
    sparks_->transform().SetPosition({camera_->WorldViewBounds().xMax() + 1.0f, 0, 0});
    sparks_->Play();
    Step();
    Step();
    // Age 0.75 by now, so the sparks are 1.5 units out, and one flying straight left would be half
    // a unit inside the edge. Skipping the system by its origin alone would lose it.
    Step();
    EXPECT_FALSE(Sparks().empty());
}

}  // namespace

// The object moves 2 units after the burst is born. In local space the sparks go with it, and in
// world space they stay behind.
TEST_F(ParticleSystemRendererTest, InWorldSpaceSparksStayWhereTheyWereBornWhenTheObjectMoves) {
    struct Case {
        engine::ParticleSystemSimulationSpace space;
        float expectedShift;  // world units the sparks' centre follows the object by
    };
    for (const Case c : {Case{engine::ParticleSystemSimulationSpace::Local, 2.0f},
                         Case{engine::ParticleSystemSimulationSpace::World, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.space));
        // Removes the sparks of the case before, so that Play starts a new burst and the count of
        // five holds.
        sparks_->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        // Back to the place Origin() measures from, since the case before left the object at x 3.
        sparks_->transform().SetPosition({1, 1, 0});
        sparks_->SetSimulationSpace(c.space);
        sparks_->SetStartSpeed(0.0f);  // each spark sits on its birth point
        sparks_->Play();
        Step();
        // Moved only after a frame has passed, so the sparks already have their birth points at
        // (1, 1).
        sparks_->transform().SetPosition({3, 1, 0});
        Step();
        const std::vector<DrawCommand> drawn = Sparks();
        ASSERT_EQ(drawn.size(), 5u);
        for (const DrawCommand& spark : drawn) {
            EXPECT_NEAR(spark.center.x - Origin().x, c.expectedShift * PixelsPerUnit(), 0.5f);
            EXPECT_NEAR(spark.center.y, Origin().y, 0.5f);
        }
    }
}

// The direction gives the middle of the arc and the spread its full width: 60 degrees about -90 is
// -120 to -60, checked with half a degree to spare.
TEST_F(ParticleSystemRendererTest, SparksFlyOutWithinTheirArcOnDistinctLines) {
    sparks_->SetBurstCount(12);
    sparks_->SetStartDirection(-90.0f);  // down
    sparks_->SetSpread(60.0f);
    sparks_->Play();
    // After one frame the sparks are half a unit from the origin, far enough for their angles to
    // be read from the drawn positions.
    Step();
    const std::vector<DrawCommand> drawn = Sparks();
    ASSERT_EQ(drawn.size(), 12u);
    std::set<long> directions;
    for (const DrawCommand& spark : drawn) {
        const float degrees =
            std::atan2(spark.center.y - Origin().y, spark.center.x - Origin().x) * 180.0f / 3.14159265f;
        EXPECT_GE(degrees, -120.5f);
        EXPECT_LE(degrees, -59.5f);
        // Rounded to tenths of a degree, fine enough to keep twelve lines within 60 degrees apart.
        directions.insert(std::lround(degrees * 10.0f));
    }
    EXPECT_EQ(directions.size(), 12u);
}
