/*
 * Checks a pool of particle effects that are placed at a point, played once and kept for the next
 * use. Play takes an idle effect if there is one and makes a new one otherwise; an effect counts
 * as idle again when its duration has passed. The tests compare the number of effects in the world
 * with the number of idle ones.
 */
#include "farm_map/regions/area_locks_vfx.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/testing/world_test.h"
#include "scenes/scene_list.h"

namespace {

using MetaWorld::AreaLocksVFX;
using MetaWorld::AreaLockVFX;

class AreaLocksVFXTest : public engine::test::WorldTest {
  protected:
    AreaLocksVFXTest() {
        scenes::RegisterAll();
        pool_ = engine::GameObject::Create("AreaLocksVFX")->AddComponent<AreaLocksVFX>();
        pool_->SetPrefab("AreaLockVFX");
    }
    AreaLocksVFX* pool_ = nullptr;
};

TEST_F(AreaLocksVFXTest, AnEffectPlaysWhereTheItemComesAndReturnsToThePoolAfterItsDuration) {
    pool_->Play({3.0f, 4.0f});
    const auto effects = engine::FindObjectsOfType<AreaLockVFX>();
    ASSERT_EQ(effects.size(), 1u);
    AreaLockVFX* first = effects.front();
    EXPECT_EQ(first->transform().position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(pool_->IdleCount(), 0u);

    // A second while the first plays: a new one.
    pool_->Play({5.0f, 4.0f});
    EXPECT_EQ(engine::FindObjectsOfType<AreaLockVFX>().size(), 2u);
    const float duration = first->GetComponent<engine::ParticleSystem>()->duration();
    // Both effects began with no frame between them, so one run of the duration and 0.1 s more
    // ends both.
    RunFor(duration + 0.1);
    EXPECT_EQ(pool_->IdleCount(), 2u);

    // Idle ones are played again; none is made.
    pool_->Play({1.0f, 1.0f});
    EXPECT_EQ(engine::FindObjectsOfType<AreaLockVFX>().size(), 2u);
    EXPECT_EQ(pool_->IdleCount(), 1u);
    // Of the two idle effects the one made first is taken, and it moves to the new point.
    EXPECT_EQ(first->transform().position(), engine::Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(AreaLocksVFXTest, AMissingTemplatePlaysNothing) {
    pool_->SetPrefab("NoSuchEffect");
    pool_->Play({0.0f, 0.0f});
    EXPECT_TRUE(engine::FindObjectsOfType<AreaLockVFX>().empty());
    // The error names the template asked for, and the call makes no effect.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "NoSuchEffect"));
}

}  // namespace
