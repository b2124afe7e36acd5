/*
 * Checks a pool of particle copies in a running test world: handing copies out, taking them back
 * by hand, and taking them back by itself once a played effect has run its duration. The fixture
 * builds a pool from a registered template and steps one frame, so the idle copies exist before a
 * test looks at them. The tests then follow the idle count and the parent of a copy to see who
 * holds it.
 */
#include "foundation/kit/particles_pool.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"

namespace {

using Zeth::ParticlesPool;

class ParticlesPoolTest : public engine::test::WorldTest {
  protected:
    // Registers "Sparks" whatever templateName says, so another name gives a pool whose template
    // cannot be found. Name and count must be set before the Step, because the first copies are
    // made in it.
    ParticlesPool& MakePool(int count, const char* templateName = "Sparks") {
        engine::Resources::RegisterTemplate("Sparks", [](engine::GameObject& root) {
            auto* particles = root.AddComponent<engine::ParticleSystem>();
            particles->SetDuration(1.0f);
            particles->SetPlayOnAwake(false);
        });
        auto* object = engine::GameObject::Create("Effects");
        auto* pool = object->AddComponent<ParticlesPool>();
        pool->SetParticleSystemPrefab(templateName);
        pool->SetInititalCount(count);
        Step();  // awake: the first copies are made
        return *pool;
    }
};

TEST_F(ParticlesPoolTest, TakesIdleCopiesFirstAndMakesMoreWhenEmpty) {
    ParticlesPool& pool = MakePool(1);
    EXPECT_EQ(pool.IdleCount(), 1u);
    engine::ParticleSystem* first = pool.GetFromPool();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.IdleCount(), 0u);
    auto* target = engine::GameObject::Create("Chest");
    target->transform().SetPosition({5.0f, 0.0f, 0.0f});
    // The single copy is already out, so this one has to be made on demand.
    engine::ParticleSystem* second = pool.GetFromPool(target->transform(), true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->transform().parent(), &target->transform());
    EXPECT_EQ(second->transform().localPosition(), engine::Vector3::zero());

    pool.ReturnToPool(*second);
    EXPECT_EQ(second->transform().parent(), &pool.transform());
    EXPECT_EQ(pool.GetFromPool(), second);
}

TEST_F(ParticlesPoolTest, APlayedCopyComesBackAfterItsDuration) {
    ParticlesPool& pool = MakePool(2);
    auto* target = engine::GameObject::Create("Basket");
    EXPECT_FLOAT_EQ(pool.PlayParticleOnce(target->transform(), {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 1.0f}), 1.0f);
    // Its target goes first: that copy is gone, the other one still comes back.
    auto* doomed = engine::GameObject::Create("Trash");
    (void)pool.PlayParticleOnce(doomed->transform(), engine::Vector3::zero(), engine::Vector3::one());
    engine::Destroy(doomed);
    EXPECT_EQ(pool.IdleCount(), 0u);
    // The effect lasts 1.0 s: after 0.5 s nothing is back, after 0.5 + 0.6 = 1.1 s the surviving
    // copy is.
    RunFor(0.5);
    EXPECT_EQ(pool.IdleCount(), 0u);
    RunFor(0.6);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(target->transform().childCount(), 0u);
}

TEST_F(ParticlesPoolTest, AMissingTemplateGivesNothing) {
    ParticlesPool& pool = MakePool(2, "NoSuchEffect");
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    auto* target = engine::GameObject::Create("Chest");
    EXPECT_LT(pool.PlayParticleOnce(target->transform(), engine::Vector3::zero(), engine::Vector3::one()),
              0.0f);
    EXPECT_TRUE(log().Contains("Particle template 'NoSuchEffect' is missing or has no ParticleSystem"));
}

}  // namespace
