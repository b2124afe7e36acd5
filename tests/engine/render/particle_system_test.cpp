/*
 * Follows the life of a particle system through playing, emitting, stopping and clearing, by
 * stepping the world with chosen frame times and reading the particle count and state flags.
 * Playing and emitting are separate states: a system that has finished its cycle still plays until
 * its last particle is gone.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public engine::test::WorldTest {
  protected:
    // One cycle lasts 1 second with a burst of 3 and then 10 particles a second, each living half
    // a second. It waits for Play.
    ParticleSystem* Make(bool loop) {
        auto* system = engine::GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->SetDuration(1.0f);
        system->SetLoop(loop);
        system->SetStartLifetime(0.5f);
        system->SetRateOverTime(10.0f);
        system->SetBurstCount(3);
        return system;
    }
};

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationThenStopsWhenItsParticlesAreGone) {
    ParticleSystem* sparks = Make(false);
    Step();
    EXPECT_TRUE(sparks->isStopped());
    sparks->Play();
    EXPECT_TRUE(sparks->isPlaying());
    // The burst is there as soon as Play returns, before any frame has run.
    EXPECT_EQ(sparks->particleCount(), 3);  // the burst

    Step(1, 0.25);  // 2.5 particles due, the burst still alive
    // Only whole particles come out: 2 of the 2.5 due, with the 3 of the burst.
    EXPECT_EQ(sparks->particleCount(), 5);
    EXPECT_FLOAT_EQ(sparks->time(), 0.25f);
    // The full second has passed, so emission ends, but the particles from its last half second
    // are still alive.
    Step(3, 0.25);  // the cycle ends
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_GT(sparks->particleCount(), 0);
    // Another half second is one whole lifetime, so even the last particle is gone.
    Step(2, 0.25);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(sparks->isStopped());
}

TEST_F(ParticleSystemTest, ALoopKeepsGoingUntilStoppedAndClearRemovesItsParticles) {
    ParticleSystem* smoke = Make(true);
    // A child system, there to show which calls reach the systems below.
    auto* puff = engine::GameObject::Create("Puff", &smoke->gameObject())->AddComponent<ParticleSystem>();
    puff->SetPlayOnAwake(false);
    Step();
    smoke->Play();
    EXPECT_TRUE(puff->isPlaying());
    // Three seconds are three full cycles; the time is counted within the cycle, so it stays below
    // 1.
    Step(12, 0.25);
    EXPECT_TRUE(smoke->isEmitting());
    EXPECT_LT(smoke->time(), 1.0f);

    // False leaves the child out, so the puff goes on playing.
    smoke->Stop(false);
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_FALSE(smoke->isStopped());  // particles still alive
    EXPECT_TRUE(puff->isPlaying());
    smoke->Clear();
    EXPECT_TRUE(smoke->isStopped());
    // Called on a system that has already stopped, this still has to reach the child.
    smoke->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(puff->isStopped());
}

TEST_F(ParticleSystemTest, GameTimeStandsStillAtTimeScaleZeroUnlessUnscaled) {
    ParticleSystem* game = Make(true);
    ParticleSystem* unscaled = Make(true);
    unscaled->SetUseUnscaledTime(true);
    Step();
    game->Play();
    unscaled->Play();
    // At scale 0 the quarter-second frame below lasts no game time at all, while the unscaled
    // system still gets all of it.
    engine::Time::SetTimeScale(0.0f);
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(game->time(), 0.0f);
    EXPECT_FLOAT_EQ(unscaled->time(), 0.25f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenEnabledAndDisablingClears) {
    auto* object = engine::GameObject::Create("Dust");
    auto* dust = object->AddComponent<ParticleSystem>();
    Step();
    EXPECT_TRUE(dust->isPlaying());
    Step(30);
    EXPECT_GT(dust->particleCount(), 0);
    // Both switches of the object take effect at once, with no frame between the change and the
    // check.
    object->SetActive(false);
    EXPECT_TRUE(dust->isStopped());
    object->SetActive(true);
    EXPECT_TRUE(dust->isPlaying());
}

}  // namespace
