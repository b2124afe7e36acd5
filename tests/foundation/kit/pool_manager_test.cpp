/*
 * Checks object pools and the manager that finds them by name. A pool fills itself with inactive
 * copies of a registered template, and a copy's own active flag tells whether it is in use:
 * switching it on takes it, switching it off gives it back. With a manager awake, a pool that has
 * no parent of its own puts its copies under a shared container. The first tests drive a Pool
 * directly; the later ones go through PoolManager's static calls, where a name may belong to one
 * pool only.
 */
#include "foundation/kit/pool_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scene_manager.h"
#include "engine/testing/world_test.h"
#include "foundation/kit/pool.h"

namespace {

class PoolTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        // The scale differs from 1, so a copy that lost the template's scale or was adjusted to
        // its parent's would show.
        engine::Resources::RegisterTemplate("Coin", [](engine::GameObject& root) {
            root.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
        });
    }

    static Pool MakePool(int size, bool grow) {
        Pool pool;
        pool.name = "Coins";
        pool.objectToPool = "Coin";
        pool.poolSize = size;
        pool.willGrow = grow;
        return pool;
    }
};

TEST_F(PoolTest, AFullPoolGrowsOnlyWhenItMay) {
    for (const bool grow : {true, false}) {
        Pool pool = MakePool(10, grow);
        pool.InitializePool();
        ASSERT_EQ(pool.pooledObjects.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            ASSERT_NE(pool.GetPooledObject(true), nullptr);
        }
        // All ten copies are active, so this eleventh request either adds one, giving 11, or
        // returns null and leaves 10.
        engine::GameObject* extra = pool.GetPooledObject(true);
        EXPECT_EQ(extra != nullptr, grow);
        EXPECT_EQ(pool.pooledObjects.size(), grow ? 11u : 10u);
        if (extra != nullptr) {
            EXPECT_TRUE(extra->activeSelf());
        }
    }
}

TEST_F(PoolTest, HandsOutTheFirstIdleCopyAndNeverOneInUse) {
    Pool pool = MakePool(3, false);
    pool.InitializePool();
    // Without the flag the copy comes back inactive, so it still counts as idle until the caller
    // activates it.
    engine::GameObject* first = pool.GetPooledObject();
    EXPECT_EQ(first, pool.pooledObjects[0].Get());
    EXPECT_FALSE(first->activeSelf());  // the caller switches it on

    // In use under a hidden parent: still in use.
    first->SetActive(true);
    auto* hidden = engine::GameObject::Create("HiddenPanel");
    (void)first->transform().SetParent(&hidden->transform(), true);
    // first is now inactive in the hierarchy while its own flag is still set; the pool has to go
    // by activeSelf, or it would give first away twice.
    hidden->SetActive(false);
    engine::GameObject* second = pool.GetPooledObject({2.0f, 3.0f, 0.0f}, true);
    EXPECT_EQ(second, pool.pooledObjects[1].Get());
    EXPECT_EQ(second->transform().position(), (engine::Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(second->activeSelf());

    // Deactivating is how a copy comes back.
    second->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(true), second);
}

TEST_F(PoolTest, CopiesKeepTheTemplateScaleUnderTheirParent) {
    auto* manager = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    Step();
    engine::GameObject* container = PoolManager::ObjectsContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "PooledObjects");
    // The parents are scaled 4 and 2. Copies that kept their world scale when parented would get a
    // local 0.5 / 4 = 0.125 or 0.5 / 2 = 0.25 instead of 0.5.
    container->transform().SetLocalScale({4.0f, 4.0f, 1.0f});
    auto* own = engine::GameObject::Create("OwnParent");
    own->transform().SetLocalScale({2.0f, 2.0f, 1.0f});

    Pool pool = MakePool(1, true);
    pool.InitializePool();
    Pool withParent = MakePool(1, true);
    withParent.parent = own;
    withParent.InitializePool();
    // A copy added by hand must come out like the initial ones: inactive, under the pool's parent
    // and with the template's scale.
    engine::GameObject* extra = PoolManager::AddObjectToPool(withParent);

    for (engine::GameObject* copy : {pool.pooledObjects[0].Get(), withParent.pooledObjects[0].Get(), extra}) {
        EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
        EXPECT_FALSE(copy->activeSelf());
    }
    EXPECT_EQ(pool.pooledObjects[0]->transform().parent(), &container->transform());
    EXPECT_EQ(extra->transform().parent(), &own->transform());
    (void)manager;
}

TEST_F(PoolTest, ReloadRestoresTheSizeWithoutTakingCopiesInUse) {
    Pool pool = MakePool(10, true);
    pool.InitializePool();
    std::vector<engine::Ref<engine::GameObject>> inUse;
    // Ten requests use up the pool and three more grow it to 13.
    for (int i = 0; i < 13; ++i) {
        inUse.emplace_back(pool.GetPooledObject(true));
    }
    // The last two come back; one of the middle copies is lost with its user.
    inUse[12]->SetActive(false);
    inUse[11]->SetActive(false);
    inUse[5]->SetActive(false);
    // Removes one of the 13 copies without telling the pool, so ReloadPool has to cope with an
    // object that is gone.
    engine::Destroy(inUse[0].Get());
    Step();

    pool.ReloadPool();  // 12 live copies, 3 idle, 2 of them surplus from the end
    EXPECT_EQ(pool.pooledObjects.size(), 10u);
    // Destroyed objects go away with the frame, so the Refs are checked after a Step.
    Step();
    EXPECT_EQ(inUse[12].Get(), nullptr);
    EXPECT_EQ(inUse[11].Get(), nullptr);
    EXPECT_NE(inUse[5].Get(), nullptr);
    EXPECT_TRUE(inUse[10]->activeSelf());

    // Switches off copies 1 to 9; copy 10 stays in use. With ten copies left, raising poolSize to
    // 12 makes the reload add two.
    for (int i = 0; i < 9; ++i) {
        inUse[static_cast<std::size_t>(i + 1)]->SetActive(false);
    }
    Step();
    pool.poolSize = 12;
    pool.ReloadPool();
    EXPECT_EQ(pool.pooledObjects.size(), 12u);
}

TEST_F(PoolTest, AMissingTemplateIsReportedAndGivesNothing) {
    Pool pool = MakePool(4, true);
    pool.name = "Hearts";
    pool.objectToPool = "NoSuchTemplate";
    pool.InitializePool();
    EXPECT_TRUE(pool.pooledObjects.empty());
    EXPECT_TRUE(log().Contains("There's no attached prefab at pool: \"Hearts\""));
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);
    EXPECT_EQ(pool.GetPooledObject({1.0f, 1.0f, 0.0f}, true), nullptr);
}

class PoolManagerTest : public PoolTest {};

TEST_F(PoolManagerTest, FindsPoolsByNameAndInitialisesOnDemand) {
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), nullptr);  // no manager at all

    auto* manager = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    manager->pools().push_back(MakePool(2, true));
    // Asked for before it has woken: found in the scene and initialised once.
    Pool* coins = PoolManager::GetPoolByName("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->pooledObjects.size(), 2u);
    Step();
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), coins);
    // Still two and not four: waking must not fill a pool again that was already initialised on
    // demand.
    EXPECT_EQ(coins->pooledObjects.size(), 2u);
    EXPECT_EQ(PoolManager::GetPoolByName("Stars"), nullptr);

    Pool* stars = PoolManager::AddNewPool("Stars", "Coin", 3);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->willGrow);
    EXPECT_EQ(stars->pooledObjects.size(), 3u);
    EXPECT_EQ(PoolManager::GetPoolByName("Stars"), stars);
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), coins);  // pools stay in place
    // A taken name is refused with null instead of replacing the pool.
    EXPECT_EQ(PoolManager::AddNewPool("Stars", "Coin", 1), nullptr);
}

TEST_F(PoolManagerTest, ASecondPoolOfOneNameEndsTheInitialisation) {
    auto* manager = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    Pool other = MakePool(1, true);
    other.name = "Wood";
    manager->pools().push_back(MakePool(1, true));
    manager->pools().push_back(MakePool(1, true));
    // Wood is valid in itself but follows the duplicate. Initialisation stops at the second
    // "Coins" and does not reach it, so its name stays unknown.
    manager->pools().push_back(other);
    Step();
    EXPECT_TRUE(log().Contains("There is already a pool named: \"Coins\""));
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), &manager->pools()[0]);
    EXPECT_EQ(PoolManager::GetPoolByName("Wood"), nullptr);
}

TEST_F(PoolManagerTest, TheCacheIsEmptyAndOnlyTheLevelIdChanges) {
    auto* manager = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    manager->pools().push_back(MakePool(2, true));
    Step();
    (void)PoolManager::GetPoolByName("Coins")->GetPooledObject(true);
    (void)PoolManager::GetPoolByName("Coins")->GetPooledObject(true);
    (void)PoolManager::GetPoolByName("Coins")->GetPooledObject(true);

    // The three requests before this have grown the pool from 2 to 3; setting a cache id must
    // neither add nor remove copies.
    PoolManager::InitializeCache("level_12");
    EXPECT_TRUE(log().Contains("There is no cache"));
    EXPECT_EQ(manager->currentCacheId(), "level_12");
    EXPECT_EQ(manager->pools()[0].pooledObjects.size(), 3u);
    PoolManager::OnCachedLevelComplete();
    EXPECT_EQ(manager->currentCacheId(), "");
}

TEST_F(PoolManagerTest, AGlobalManagerKeepsItsCopiesAcrossScenes) {
    // The scene builds nothing, so a manager or copy found after the load was carried over.
    engine::SceneManager::RegisterScene("Next", [] {});
    for (const PoolManagerType type : {PoolManagerType::Global, PoolManagerType::Local}) {
        auto* manager = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
        manager->SetPoolType(type);
        manager->pools().push_back(MakePool(1, true));
        Step();
        const engine::Ref<PoolManager> kept = manager;
        const engine::Ref<engine::GameObject> copy = manager->pools()[0].pooledObjects[0];
        ASSERT_TRUE(LoadScene("Next"));
        EXPECT_EQ(copy.Get() != nullptr, type == PoolManagerType::Global);
        EXPECT_EQ(PoolManager::GetPoolByName("Coins") != nullptr, type == PoolManagerType::Global);
        // A global manager outlives the load and would still be there in the Local round, so it is
        // removed by hand together with the container.
        if (kept) {
            engine::Destroy(&kept->gameObject());
            engine::Destroy(PoolManager::ObjectsContainer());
        }
        Step();
    }
}

}  // namespace
