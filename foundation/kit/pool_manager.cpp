/*
 * Builds the named pools and finds them for static callers. GetPoolByName, AddNewPool, ReloadPools
 * and the cache calls go through Current, which returns the recorded manager or finds one in the
 * scene and initialises it at once. Awake leads to the same Init, whose flag keeps the pools from
 * being built twice. The dictionary holds pointers into the pools_ deque, so pools may be appended
 * at the end but not erased or inserted elsewhere.
 */
#include "foundation/kit/pool_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace {

engine::PerWorld<engine::Ref<PoolManager>> g_instance;

}  // namespace

PoolManager* PoolManager::Current() {
    if (PoolManager* manager = g_instance->Get()) {
        return manager;
    }
    PoolManager* found = engine::FindObjectOfType<PoolManager>();
    // Recorded before Init, because the pools filled there ask ObjectsContainer for a parent, and
    // that reads this reference.
    if (found != nullptr) {
        *g_instance = found;
        found->Init();
    }
    return found;
}

Pool* PoolManager::GetPoolByName(std::string_view poolName) {
    PoolManager* manager = Current();
    if (manager == nullptr) {
        return nullptr;
    }
    const auto it = manager->poolsDictionary_.find(poolName);
    return it == manager->poolsDictionary_.end() ? nullptr : it->second;
}

Pool* PoolManager::AddNewPool(std::string poolName, std::string templateName, int poolSize) {
    PoolManager* manager = Current();
    if (manager == nullptr) {
        return nullptr;
    }
    Pool pool;
    pool.name = std::move(poolName);
    pool.objectToPool = std::move(templateName);
    pool.poolSize = poolSize;
    pool.willGrow = true;
    // Tested before the pool is stored and filled, so a refused name leaves no copies behind.
    if (manager->poolsDictionary_.contains(pool.name)) {
        engine::Log::Error("There is already a pool named: \"" + pool.name + "\"");
        return nullptr;
    }
    Pool& added = manager->pools_.emplace_back(std::move(pool));
    added.InitializePool();
    (void)manager->Register(added);
    return &added;
}

engine::GameObject* PoolManager::AddObjectToPool(Pool& pool) {
    return pool.AddObjectToPool();
}

void PoolManager::ReloadPools() {
    if (PoolManager* manager = Current()) {
        for (Pool& pool : manager->pools_) {
            pool.ReloadPool();
        }
    }
}

engine::GameObject* PoolManager::ObjectsContainer() {
    // Reads the reference directly instead of through Current, so asking for the container never
    // starts a scene search or an initialisation.
    PoolManager* manager = g_instance->Get();
    return manager == nullptr ? nullptr : manager->objectsContainer_.Get();
}

void PoolManager::InitializeCache(std::string levelId) {
    PoolManager* manager = Current();
    if (manager == nullptr) {
        return;
    }
    manager->currentCacheId_ = std::move(levelId);
    if (manager->cache_.GetPoolCache(manager->currentCacheId_) != nullptr) {
        ReloadPools();
    } else {
        engine::Log::Info("There is no cache");
    }
}

void PoolManager::OnCachedLevelComplete() {
    if (PoolManager* manager = Current()) {
        manager->currentCacheId_.clear();
    }
}

void PoolManager::Awake() {
    *g_instance = this;
    Init();
}

void PoolManager::Init() {
    // Found and initialised on demand before it woke: its pools are made already.
    if (initialized_) {
        return;
    }
    // Set before the work begins, so an Init that stops early at a duplicate name is not run
    // again.
    initialized_ = true;
    if (poolType_ == PoolManagerType::Global) {
        engine::DontDestroyOnLoad(&gameObject());
    }
    // The container has to exist before the pools are filled, since their copies are parented to
    // it as they are made.
    if (!objectsContainer_) {
        objectsContainer_ = engine::GameObject::Create("PooledObjects");
    }
    if (poolType_ == PoolManagerType::Global) {
        engine::DontDestroyOnLoad(objectsContainer_.Get());
    }
    poolsDictionary_.clear();
    for (Pool& pool : pools_) {
        pool.InitializePool();
        // A duplicate name ends the set-up. With pools named A, B, A and C, the first two are
        // registered, the second A has its copies but cannot be found by name, and C is not
        // filled.
        if (!Register(pool)) {
            return;
        }
    }
}

bool PoolManager::Register(Pool& pool) {
    // emplace leaves an existing entry untouched, so the first pool keeps the name. The key is a
    // copy, so renaming a pool afterwards does not change how it is found.
    if (!poolsDictionary_.emplace(pool.name, &pool).second) {
        engine::Log::Error("There is already a pool named: \"" + pool.name + "\"");
        return false;
    }
    return true;
}
